#pragma once
// The choices of the copy dialog, kept from one use to the next, with the
// rules of its controls: bounded numbers, the portions field that takes only
// its own characters, and the dialog's height with and without that field.
#include <string>

namespace tavorix {

struct TCopyOptions {
    bool allSequences = false;   // "toutes les séquences" / "les séquences sélectionnées"
    bool whole = false;          // "tout" / "des morceaux choisis"
    bool interleaved = true;     // "entrelacées" / "successives"
    bool numbered = true;        // "Numéroter"
    int charactersPerLine = 90;  // "Nombre de caractères par ligne", 30 to 200
    int spacing = 10;            // "Espacer tous les ... caractères", 5 to 20
    std::string portions;        // "Portions à copier", used with "des morceaux choisis"
    bool comparisonMode = false; // "Mode comparaison": alignment rows as the window shows them
};

constexpr int kMinCharactersPerLine = 30;
constexpr int kMaxCharactersPerLine = 200;
constexpr int kMinSpacing = 5;
constexpr int kMaxSpacing = 20;

// The options with every number brought within its control's range.
TCopyOptions Validated(TCopyOptions options);

// A key typed in the portions field: digits, blank, comma and minus are
// appended, backspace removes the last character, anything else is ignored.
std::string PortionsAfterKey(const std::string& portions, char key);
constexpr char kBackspace = '\b';

// Height of the dialog in pixels: taller when the portions field is shown.
int CopyDialogHeight(bool portionsShown);

} // namespace tavorix
