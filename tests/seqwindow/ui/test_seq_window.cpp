// The sequence window's widget: what it paints and how it forwards commands.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/encoding.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/row_list.h"
#include "seqwindow/ui/seq_paint_widgets.h"
#include "support/testsupport.h"
#include "support/ui/accessible_names.h"
#include "support/ui/row_clicks.h"
#include "ui_common/qt_user_messages.h"
#include "ui_common/sequence_font.h"

using namespace tavorix;

namespace {

TSequenceGen Make(const std::string& residues, SequenceType type, const std::string& name) {
    TSequenceGen s;
    s.SetType(type);
    s.residues = residues;
    s.name = name;
    return s;
}

// Scans rows top through bottom - 1, clipped to the image, and compares only the RGB bits so alpha
// is ignored. For example, top -3 and bottom 5 scan rows 0 to 4. It returns at the first match.
bool HasPixelOf(const QImage& image, QRgb colour, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

} // namespace

// init gives each test a new 900 x 300 window, shown and exposed, and a fresh messages record;
// cleanup destroys the window, so no state carries over.
class TestSeqWindow : public QObject {
    Q_OBJECT
    ScriptedMessages messages;
    std::unique_ptr<TChildSeqGen> window;

    // The sequences are appended at index Count(), so the rows keep the input order. The whole set
    // is handed to the window in one AdoptRows call, and no row is marked checked here.
    void Fill(const std::vector<TSequenceGen>& sequences) {
        TSequenceSet rows;
        for (const auto& s : sequences)
            rows.FillRow(rows.Count(), s);
        window->AdoptRows(std::move(rows));
    }
    // Redraw runs first so the grabbed image reflects the current state rather than a pending
    // repaint.
    QImage AreaImage() {
        window->Redraw();
        return window->Area()->grab().toImage();
    }

private slots:
    void init() {
        messages = {};
        window = std::make_unique<TChildSeqGen>([this]() -> UserMessages& { return messages; });
        window->resize(900, 300);
        window->show();
        // Painting and grabbing need a window that is actually on screen, hence the wait.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void fontResolvesToLiberationMono() {
        QCOMPARE(QFontInfo(SequenceFont()).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(QFontInfo(SequenceFont()).bold());
        // Geometry comes from the measured text.
        const QFontMetrics metrics(SequenceFont());
        // The width is the advance of 24 letters divided by 24 in integer division, so one
        // rounding covers the whole string rather than each letter. The line height is the font
        // height plus one pixel.
        QCOMPARE(window->View().CharWidth(),
                 metrics.horizontalAdvance(QStringLiteral("ATCGATCGATCGATCGATCGATCG")) / 24);
        QCOMPARE(window->View().LineHeight(), metrics.height() + 1);
    }

    void paintsRowsInTheirColoursOnTheOwnStrandBackground() {
        // The DNA row is placed before the protein, so the frame lists the DNA's rows first and
        // the protein's row last.
        Fill({Make("ACGTACGTACGTACGTACGTACGT", SequenceType::Dna5to3, "adn"),
              Make("MKVL", SequenceType::Protein, "prot")});
        window->Command(SeqCommand::RowDna3to5)->trigger();
        const QImage image = AreaImage();
        const TSeqFrame& frame = window->Frame();
        // Kinds 0, 1, 3 for the DNA; the protein, which has no nucleic strand, only 3.
        QCOMPARE(frame.rows.size(), std::size_t(4));
        const int lh = frame.lineHeight;
        // Row 0 (own strand of a DNA 5'-3' sequence): cyan background, red letters.
        QVERIFY(HasPixelOf(image, kOwnStrandColour, frame.rows[0].y, frame.rows[0].y + lh - 1));
        QVERIFY(HasPixelOf(image, qRgb(190, 0, 0), frame.rows[0].y, frame.rows[0].y + lh));
        // Row 1 (its complement): green letters, a darker green that reads on white, no cyan.
        QVERIFY(HasPixelOf(image, RowTextColour(frame.rows[1]), frame.rows[1].y, frame.rows[1].y + lh));
        // The band from y + 1 to y + lh - 2 leaves out both edge lines, where cyan from
        // neighbouring own-strand rows could appear.
        QVERIFY(!HasPixelOf(image, kOwnStrandColour, frame.rows[1].y + 1, frame.rows[1].y + lh - 2));
        // The protein's own row is its protein row.
        QCOMPARE(frame.rows[3].kind, RowKind::Protein);
        QVERIFY(frame.rows[3].ownStrand);
        QVERIFY(HasPixelOf(image, kOwnStrandColour, frame.rows[3].y, frame.rows[3].y + lh - 1));
        // Blue cursor rectangle.
        QVERIFY(HasPixelOf(image, qRgb(0, 0, 255), 0, image.height()));
    }

    // Rows appear as accessible parts of the names panel. After row 1 is checked through its box,
    // the up button moves checked rows up one place, so "second" becomes row 0 and stays checked.
    void namesChecksAndButtons() {
        Fill({Make("ACGT", SequenceType::Dna5to3, "premier"), Make("GGCC", SequenceType::Dna5to3, "second")});
        window->Redraw();
        const QStringList names = test::RowPartNames(window->Names(), QAccessible::StaticText);
        QVERIFY(names.contains(QStringLiteral("premier")));
        QVERIFY(names.contains(QStringLiteral("second")));
        QCOMPARE(test::RowParts(window->Names(), QAccessible::CheckBox).size(), 2);
        test::ClickRowCheck(*window, 1);
        QVERIFY(window->Set().Row(1).checked);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("BHaut"))->isVisible());
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("BHaut")), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(window->Set().Row(0).label), QStringLiteral("second"));
        QVERIFY(window->Set().Row(0).checked);
    }

    // The shift column stays hidden until ShowShifts. Each right arrow adds one to the row's
    // shift, and the frame pads the text with that many blanks: shift 2 gives "  ACGTACGT". The
    // left arrow takes one away.
    void shiftColumnMovesARow() {
        Fill({Make("ACGTACGT", SequenceType::Dna5to3, "a")});
        auto* shifts = window->findChild<QWidget*>(QStringLiteral("PanDecal"));
        QVERIFY(!shifts->isVisible());
        window->Command(SeqCommand::ShowShifts)->trigger();
        QVERIFY(shifts->isVisible());
        // One row gives exactly two arrow buttons, left and right.
        QCOMPARE(test::RowParts(shifts, QAccessible::Button).size(), 2);
        test::ClickShiftArrow(*window, 0, +1); // right arrow
        test::ClickShiftArrow(*window, 0, +1);
        QCOMPARE(window->Set().Row(0).shift, 2);
        QCOMPARE(test::RowParts(shifts, QAccessible::StaticText).value(0)->text(QAccessible::Value),
                 QStringLiteral("2"));
        QCOMPARE(window->Frame().rows[0].text, std::string("  ACGTACGT"));
        test::ClickShiftArrow(*window, 0, -1);
        QCOMPARE(window->Set().Row(0).shift, 1);
    }

    // Opening the shift column first brings its arrows into the check, so their names are tested
    // as well.
    void everyControlIsNamedForTheScreenReader() {
        Fill({Make("ACGT", SequenceType::Dna5to3, "premier"), Make("GGCC", SequenceType::Dna5to3, "second")});
        window->Command(SeqCommand::ShowShifts)->trigger();
        {
            const QStringList unnamed = test::UnnamedControls(window.get());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        }
        QCOMPARE(test::RowPartNames(window->Names(), QAccessible::CheckBox).value(1), QStringLiteral("second"));
        QCOMPARE(test::AccessibleName(window->findChild<QWidget*>(QStringLiteral("BHaut"))),
                 QStringLiteral("Monter les séquences cochées"));
        QCOMPARE(test::AccessibleName(window->findChild<QWidget*>(QStringLiteral("BBas"))),
                 QStringLiteral("Descendre les séquences cochées"));
        const QStringList arrowNames = test::RowPartNames(window->Shifts(), QAccessible::Button);
        QVERIFY(arrowNames.contains(QStringLiteral("Décaler premier vers la gauche")));
        QVERIFY(arrowNames.contains(QStringLiteral("Décaler second vers la droite")));
        // The painted parts too.
        QCOMPARE(test::AccessibleName(window->Area()), QStringLiteral("Séquences"));
    }

    void longNamesStayWholeWhenTheShiftColumnOpens() {
        Fill({Make("ACGT", SequenceType::Dna5to3, "pax6 cDNA sequence"),
              Make("GGCC", SequenceType::Dna5to3, "NC_005816.1 Yersinia pe")});
        window->Command(SeqCommand::ShowShifts)->trigger();
        // Processes pending layout events, so the names panel has its width after the shift column
        // opens before the text rectangles are measured.
        QTest::qWait(0);
        auto* names = window->findChild<QWidget*>(QStringLiteral("Panel_Etiq"));
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("PanDecal"))->isVisible());
        for (int row = 0; row < 2; ++row)
            QVERIFY2(window->Names()->TextRect(row).right() < names->width(),
                     qPrintable(window->Names()->RowName(row)));
    }

    // There are 300 rows but only those the area shows are built, so the counts stay under 30.
    // Moving the bar to its maximum must bring row 299 into view and drop row 0.
    void manyRowsScrollUpAndDownWithTheirNames() {
        std::vector<TSequenceGen> many;
        for (int i = 1; i <= 300; ++i)
            many.push_back(Make("ACGTACGTAC", SequenceType::Dna5to3, "enr" + std::to_string(i)));
        Fill(many);
        QTest::qWait(0);
        // Only the rows the area shows are built, painted and in the tree.
        auto* bar = window->findChild<QScrollBar*>(QStringLiteral("DefilementSequences"));
        QVERIFY(bar->isVisible());
        QCOMPARE(test::AccessibleName(bar), QStringLiteral("Défilement des séquences"));
        const QStringList first = test::RowPartNames(window->Names(), QAccessible::CheckBox);
        QVERIFY(first.contains(QStringLiteral("enr1")));
        QVERIFY(!first.contains(QStringLiteral("enr300")));
        QVERIFY(first.size() < 30);
        QCOMPARE(window->Frame().firstSequence, 0);
        QVERIFY(window->Frame().controlTops.size() < 30);

        bar->setValue(bar->maximum());
        // The last row must be sequence index 299 ("enr300") and drawn inside the area, not below
        // it.
        QCOMPARE(window->Frame().rows.back().sequenceIndex, 299);
        QVERIFY(window->Frame().rows.back().y < window->Area()->height());
        const QStringList last = test::RowPartNames(window->Names(), QAccessible::StaticText);
        QVERIFY(last.contains(QStringLiteral("enr300")));
        QVERIFY(!last.contains(QStringLiteral("enr1")));
        // The last row's check box, where it is painted, checks it.
        const auto checks = test::RowParts(window->Names(), QAccessible::CheckBox);
        QAccessibleInterface* check = checks.back();
        QCOMPARE(check->text(QAccessible::Name), QStringLiteral("enr300"));
        QVERIFY(!check->state().checked);
        // The accessible rectangle is in global coordinates, so it is mapped into the viewport to
        // click where the box is painted.
        const QPoint centre = window->Names()->viewport()->mapFromGlobal(check->rect().center());
        QTest::mouseClick(window->Names()->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(window->Set().Row(299).checked);
        QVERIFY(check->state().checked);
        // Through the tree too, as a screen reader toggles it.
        check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!window->Set().Row(299).checked);
        // The names follow the bar: the wheel over them scrolls back.
        QWheelEvent wheel(QPointF(5, 5), window->Names()->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 120 * 400), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The wheel sends 400 notches upward, far more than 300 rows need, to the names viewport.
        // It must drive the shared bar back to 0 and the frame back to the first sequence.
        QApplication::sendEvent(window->Names()->viewport(), &wheel);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(window->Frame().firstSequence, 0);
    }

    // Answers are consumed in order: the first question is answered no and both rows remain. The
    // second is answered yes, the set empties, the area paints white and nothing is left to save.
    void deletionAsksFirst() {
        Fill({Make("ACGT", SequenceType::Dna5to3, "a"), Make("GGCC", SequenceType::Dna5to3, "b")});
        window->Command(SeqCommand::CheckAll)->trigger();
        messages.answers = {false};
        window->Command(SeqCommand::DeleteChecked)->trigger();
        QCOMPARE(window->Set().Count(), 2);
        QCOMPARE(messages.asked.size(), std::size_t(1));
        QVERIFY(messages.asked[0] == Fr("Supprimer les séquences cochées ?"));
        messages.answers = {true};
        window->Command(SeqCommand::DeleteChecked)->trigger();
        QCOMPARE(window->Set().Count(), 0);
        QVERIFY(AreaImage().pixel(5, 5) == qRgb(255, 255, 255));
        QVERIFY(!window->HasContentToSave());
    }

    void clicksKeysAndScrollBar() {
        Fill({Make(test::RandomDna(5000, 2), SequenceType::Dna5to3, "long")});
        const int cw = window->View().CharWidth();
        // The x position 4 * cw + 2 falls two pixels into the fifth character, and columns are
        // counted from 1, so the cursor lands on column 5.
        QTest::mouseClick(window->Area(), Qt::LeftButton, {}, QPoint(4 * cw + 2, 5));
        QCOMPARE(window->View().CursorColumn(), 5);
        auto* caption = window->findChild<QLabel*>(QStringLiteral("BaseCaption"));
        QCOMPARE(caption->text(), QStringLiteral("Base sous le curseur : 5"));
        // Key code 39 moves the cursor one column right, as the caption's change from 5 to 6
        // shows.
        window->HandleKey(39);
        QCOMPARE(caption->text(), QStringLiteral("Base sous le curseur : 6"));
        auto* bar = window->findChild<QScrollBar*>(QStringLiteral("Debut"));
        // At scroll position 100 the first row's text starts at residue index 100.
        bar->setValue(100);
        QCOMPARE(window->View().ScrollPosition(), 100);
        QCOMPARE(window->Frame().rows[0].text.substr(0, 5), window->Set().Sequence(0).residues.substr(100, 5));
    }

    // In CCATGAAATGACC, mode 1 translates from the ATG at index 2 and stops at the TGA stop codon,
    // so the row is "  MetLys" padded by two blanks. In mode 2, frame 2 starts at index 1: CAT GAA
    // ATG ACC gives " HisGluMetThr" with one blank.
    void frameChoiceAndTranslationModes() {
        Fill({Make("CCATGAAATGACC", SequenceType::Dna5to3, "orf")});
        auto* frameChoice = window->findChild<QWidget*>(QStringLiteral("ChoixCadre"));
        QVERIFY(!frameChoice->isVisible());
        window->Command(SeqCommand::TranslationMode1)->trigger();
        QVERIFY(window->Command(SeqCommand::RowProtein)->isChecked());
        QVERIFY(frameChoice->isVisible());
        QCOMPARE(window->Frame().rows.back().text, std::string("  MetLys"));
        window->Command(SeqCommand::TranslationMode2)->trigger();
        const auto buttons = frameChoice->findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 3);
        buttons[1]->click();
        QCOMPARE(window->View().FrameNumber(), 2);
        QCOMPARE(window->Frame().rows.back().text, std::string(" HisGluMetThr"));
    }

    // These commands must exist as actions yet stay disabled, and reverse transcription stays
    // hidden.
    void laterCommandsArePresentButDisabled() {
        for (SeqCommand command : {SeqCommand::Copy, SeqCommand::AnnotationNew, SeqCommand::MutationSimulation,
                                   SeqCommand::Search, SeqCommand::Information, SeqCommand::Alignment,
                                   SeqCommand::RestrictionEnzymes, SeqCommand::DrawSequence}) {
            QVERIFY(window->Command(command) != nullptr);
            QVERIFY(!window->Command(command)->isEnabled());
        }
        QVERIFY(!window->Command(SeqCommand::ReverseTranscription)->isVisible());
        QCOMPARE(window->Command(SeqCommand::Alignment)->text(), QStringLiteral("Alignement"));
        QCOMPARE(window->Command(SeqCommand::RestrictionEnzymes)->text(), QStringLiteral("Enzymes de restriction"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Séquences"));
    }
};

// A custom main is used so the font substitutions are installed after the application exists and
// before any test builds a window; the font test depends on them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestSeqWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_seq_window.moc"
