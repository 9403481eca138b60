/*
 * A dialog showing the aligner's elapsed time and its stage in French. Its Cancel button and
 * Escape both go through reject, which only emits cancelWanted, so the dialog stays open until its
 * owner closes it. Show disables Cancel while a stop is under way.
 */
#include "align/ui/aligner_progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "align/aligner_stage.h"
#include "ui_common/qt_text.h"

namespace tavorix {

TAlignerProgress::TAlignerProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AlignementEnCours"));
    setWindowTitle(QStringLiteral("Alignement en cours"));
    auto* layout = new QVBoxLayout(this);
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName(QStringLiteral("TempsEcoule"));
    lastLine_ = new QLabel(this);
    lastLine_->setObjectName(QStringLiteral("DerniereLigne"));
    lastLine_->setMinimumWidth(420);
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setObjectName(QStringLiteral("Annuler"));
    connect(cancel_, &QPushButton::clicked, this, &TAlignerProgress::reject);
    layout->addWidget(elapsed_);
    layout->addWidget(lastLine_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    // Fills the labels from a default progress before the first real update arrives.
    Show({});
}

void TAlignerProgress::Show(const AlignerProgress& progress) {
    // The time is truncated to whole seconds, so 1.9 s shows as 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(progress.elapsed).count();
    QString elapsed = QStringLiteral("Temps écoulé : %1 s").arg(seconds);
    if (progress.pass == 2) elapsed += QStringLiteral(" (second passage, molécules circulaires)");
    if (progress.stopping) elapsed += QStringLiteral(" ; arrêt de l'aligneur...");
    elapsed_->setText(elapsed);
    lastLine_->setText(ToQString(AlignerStage(progress.lines))); // the stage in French, never the aligner's English
    cancel_->setEnabled(!progress.stopping);
}

// QDialog::reject is not called, so the dialog does not close here.
void TAlignerProgress::reject() { emit cancelWanted(); }

} // namespace tavorix
