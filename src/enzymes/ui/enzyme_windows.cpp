#include "enzymes/ui/enzyme_windows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "enzymes/background_sites.h"
#include "enzymes/cut_counts.h"
#include "enzymes/enzyme_list_files.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "enzymes/ui/rech_enzyme.h"
#include "enzymes/ui/virtual_pcr_window.h"
#include "seqwindow/ui/child_seq_gen.h"

namespace tavorix {
namespace {

// A table computed faster than this shows no progress bar.
constexpr int kDelaiProgression = 500; // ms
constexpr int kPeriodeProgression = 20;

TListeEnz DefaultList() {
    TListeEnz list;
    (void)LireListeDefaut(list); // a missing default list leaves the dialog empty; "Charger" still works
    return list;
}

} // namespace

std::vector<const TSequenceGen*> CheckedDnaSequences(TChildSeqGen& window) {
    std::vector<const TSequenceGen*> sequences;
    for (const RowHandle& row : window.Workbench().CheckedDnaRows(window.Document()))
        sequences.push_back(window.Workbench().FindSequence(row));
    return sequences;
}

TEnzymeWindows::TEnzymeWindows(QWidget* owner, DialogsSource dialogs, MessagesSource messages)
    : QObject(owner), owner_(owner), messages_(messages) {
    setObjectName(QStringLiteral("FenetresEnzymes"));
    choice_ = new TCHoixEnz(DefaultList(), std::move(dialogs), std::move(messages), owner);
    digestion_ = new TCoupureRest(owner);
    pcr_ = new VirtualPcrWindow(owner);
    pcr_->ajouterAuGel = [this](const std::vector<RequestedLane>& lanes) {
        if (digestion_) digestion_->AjouterAuGel(lanes);
    };
}

VirtualPcrWindow* TEnzymeWindows::Pcr() const { return pcr_; }

void TEnzymeWindows::SetDrawingSheet(PictureSink pictures, MapSink maps) {
    digestion_->envoyerImage = pictures;
    choice_->envoyerImage = std::move(pictures);
    digestion_->envoyerSchema = std::move(maps);
}

void TEnzymeWindows::WireSequenceWindow(TChildSeqGen& window) {
    QAction* command = window.Command(SeqCommand::RestrictionEnzymes);
    command->setEnabled(true);
    connect(command, &QAction::triggered, &window, [this, &window] { OpenDigestion(window); });
    QAction* pcr = window.Command(SeqCommand::VirtualPcr);
    connect(pcr, &QAction::triggered, &window, [this, &window] {
        if (pcr_) pcr_->Open(window);
    });
    window.SetAvailability(SeqCommand::VirtualPcr, [&window] { return !CheckedDnaSequences(window).empty(); });
}

void TEnzymeWindows::OpenDigestion(TChildSeqGen& window) {
    const std::vector<RowHandle> dna = window.Workbench().CheckedDnaRows(window.Document());
    std::vector<const TSequenceGen*> offered;
    for (const RowHandle& row : dna)
        offered.push_back(window.Workbench().FindSequence(row));
    choice_->SetSequences(offered);
    if (choice_->exec() != QDialog::Accepted) return;
    // The rows are named by handle and found again through the followed
    // window's workbench before each use; once that window goes, nothing is.
    Suivre(window);
    const DigestionOpeningOutcome opened =
        digestion_->View().Open(choice_->ListeCochee(), dna, [this](const RowHandle& row) -> TSequenceGen* {
            return source_ ? source_->Workbench().FindSequence(row) : nullptr;
        });
    if (!opened.Ok()) {
        Vider();
        messages_().Show(opened.text, MessageIcon::Warning);
        return;
    }
    if (!FillTable()) {
        Vider();
        return;
    }
    QPointer<TChildSeqGen> source(&window);
    digestion_->revenirAuChoix = [this, source] {
        if (source) OpenDigestion(*source);
    };
    digestion_->Montrer();
    emit digestionPreteChanged(true);
}

void TEnzymeWindows::Vider() {
    if (!digestion_) return;
    digestion_->Vider();
    emit digestionPreteChanged(false);
}

bool TEnzymeWindows::DigestionReady() const { return digestion_ && digestion_->View().Ready(); }

// The searches run on a worker thread. For half a second the user's input
// waits; past that a modal progress bar with "Annuler" shows, so the
// sequences cannot change under the search either way.
bool TEnzymeWindows::FillTable() {
    DigestionView& view = digestion_->View();
    std::vector<TSequenceGen*> sequences;
    for (int i = 0; i < static_cast<int>(view.Sequences().size()); ++i)
        if (TSequenceGen* sequence = view.SequenceAt(i)) sequences.push_back(sequence);
    if (sequences.size() != view.Sequences().size()) return false; // a row went while the dialog was open
    PreparationTableau preparation = PreparerTableau(sequences, view.Enzymes());
    BackgroundSiteSearch search(std::move(preparation.molecules));

    QElapsedTimer clock;
    clock.start();
    while (!search.Finished() && clock.elapsed() < kDelaiProgression) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    if (!search.Finished()) {
        QProgressDialog progress(QStringLiteral("Calcul des coupures..."), QStringLiteral("Annuler"), 0, 1000,
                                 digestion_->isVisible() ? static_cast<QWidget*>(digestion_) : owner_);
        progress.setObjectName(QStringLiteral("ProgressionTableau"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            progress.setValue(static_cast<int>(search.Progress() * 1000));
            if (progress.wasCanceled()) search.Cancel();
            if (search.Finished() || progress.wasCanceled()) loop.quit();
        });
        poll.start(kPeriodeProgression);
        progress.show();
        loop.exec();
        if (progress.wasCanceled()) return false;
        while (!search.Finished())
            QThread::msleep(1);
    }
    if (search.Cancelled()) return false;
    view.AdoptTable(TerminerTableau(sequences, view.Enzymes(), preparation, search.Results()));
    return true;
}

// The digestion window names the sequence window's rows by handle: it
// follows their edits, and lets go of the rows that went (deleted, or
// their window and document closed).
void TEnzymeWindows::Suivre(TChildSeqGen& window) {
    for (const QMetaObject::Connection& connection : sourceConnections_)
        disconnect(connection);
    sourceConnections_.clear();
    source_ = &window;
    sourceConnections_.push_back(
        connect(&window, &TChildSeqGen::sequencesChanged, this, &TEnzymeWindows::SequencesChanged));
    sourceConnections_.push_back(connect(&window, &QObject::destroyed, this, [this] {
        // Emitted from the widget's destructor: the window is no longer one
        // to call, though the pointer to it still reads as set.
        source_ = nullptr;
        SequencesChanged();
    }));
}

void TEnzymeWindows::SequencesChanged() {
    if (!digestion_ || !digestion_->View().Ready()) return;
    if (!digestion_->View().ForgetGoneRows()) {
        digestion_->Refresh();
    } else if (digestion_->View().Ready()) {
        digestion_->RowsWent();
    } else {
        Vider();
    }
}

void TEnzymeWindows::MontrerDigestion() {
    SequencesChanged(); // nothing stale comes back
    if (!digestion_ || !digestion_->View().Ready()) return;
    digestion_->show();
    digestion_->raise();
}

} // namespace tavorix
