#pragma once
// Tool windows that are plain widgets with a window of their own (the
// digestion window, "Code Génétique", "Symboles utilisés"...) would reach
// the accessibility tree as fillers, the role of an ordinary widget: a
// screen reader then neither lists them among the windows nor reads their
// title. This factory gives every such window the role of a window, and
// its title as its name even while it is minimised.
class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace tavorix {

// Installs the factory (again installing it changes nothing).
void ExposerLesFenetresCommeFenetres();

// Names every scroll bar of a window that has none after the area it
// scrolls ("Défilement vertical : Infos"), for screen readers.
void NommerLesBarresDeDefilement(QWidget& window);

// What the factory answers: a window's interface for a plain widget that is
// a window of its own, nothing for anything else.
QAccessibleInterface* InterfaceDeFenetre(const QString& className, QObject* object);

} // namespace tavorix
