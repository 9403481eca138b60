#pragma once
// The enzyme windows of the workbench, created once with the main window:
// the choice dialog (with its search dialog) and the digestion window. They
// answer the sequence window's "Enzymes de restriction" and the main
// window's "Fenêtre d'action enzymatique", and the digestion window takes
// the keys while it is visible.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/infosequence.h"
#include "core/user_messages.h"
#include "enzymes/digestion_view.h"

class QWidget;

namespace tavorix {

class TChildSeqGen;
class TCHoixEnz;
class TCoupureRest;
class VirtualPcrWindow;
class FileDialogs;

class TEnzymeWindows : public QObject {
    Q_OBJECT
public:
    using DialogsSource = std::function<FileDialogs&()>;
    using MessagesSource = std::function<UserMessages&()>;
    // Creates the windows under the main window (owner), hidden.
    TEnzymeWindows(QWidget* owner, DialogsSource dialogs, MessagesSource messages);
    // Enables and connects a new sequence window's "Enzymes de restriction"
    // and "PCR virtuelle...".
    void WireSequenceWindow(TChildSeqGen& window);

    // Where "Envoyer l'image à la feuille de dessin" and "Envoyer le schéma
    // dans la feuille de dessin" send a cut picture and a map.
    using PictureSink = std::function<void(const QImage&, const QString&)>;
    using MapSink = std::function<void(const TInFoSequence&, QSize)>;
    void SetDrawingSheet(PictureSink pictures, MapSink maps);

    TCHoixEnz* Choice() const { return choice_; }
    TCoupureRest* Digestion() const { return digestion_; }
    VirtualPcrWindow* Pcr() const;

    // "Enzymes de restriction" of a sequence window: the choice dialog, then
    // the digestion window on the checked DNA rows.
    void OpenDigestion(TChildSeqGen& window);
    // "Fenêtre d'action enzymatique": shows the digestion window when it
    // holds at least one sequence and one enzyme.
    void MontrerDigestion();
    // Whether "Fenêtre d'action enzymatique" has a digestion to show.
    bool DigestionReady() const;

signals:
    // The digestion window became ready to show, or was emptied.
    void digestionPreteChanged(bool prete);

private:
    void Vider();
    bool FillTable();
    void Suivre(TChildSeqGen& window);
    void SequencesChanged();

    QWidget* owner_;
    MessagesSource messages_;
    QPointer<TCHoixEnz> choice_;
    QPointer<TCoupureRest> digestion_;
    QPointer<VirtualPcrWindow> pcr_;
    QPointer<TChildSeqGen> source_;
    std::vector<QMetaObject::Connection> sourceConnections_;
};

// The checked rows of a sequence window whose type is DNA of either strand.
std::vector<const TSequenceGen*> CheckedDnaSequences(TChildSeqGen& window);

} // namespace tavorix
