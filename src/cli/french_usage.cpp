/*
 * Puts the parser's English usage errors and help labels into French. FrenchUsageError tries a
 * fixed chain of translators, each of which recognises one message shape. The first non-empty
 * answer wins, and an unrecognised message passes through in English. UseFrenchUsage installs a
 * formatter with French labels, French help flags and a failure line that wraps that translation.
 * WholeNumberFrom and OneOfWords build validators whose rejection messages are already French.
 */
#include "cli/french_usage.h"

#include <memory>

namespace tavorix::cli {
namespace {

// "<head>X<middle>Y" -> {X, Y}, when text has that shape.
bool Split(const std::string& text, const std::string& head, const std::string& middle, std::string& first,
           std::string& second) {
    // Example: with text "--x requires --y", head "" and middle " requires ", first becomes "--x"
    // and second becomes "--y". The search starts after head, so middle cannot overlap it.
    if (!text.starts_with(head)) return false;
    const auto at = text.find(middle, head.size());
    if (at == std::string::npos) return false;
    first = text.substr(head.size(), at - head.size());
    second = text.substr(at + middle.size());
    return true;
}

// Each translator answers "" when the message is not of its shape.
std::string ExtrasText(const std::string& message) {
    for (const std::string head :
         {"The following argument was not expected: ", "The following arguments were not expected: "}) {
        // Both the singular and the plural forms keep the listed arguments unchanged after the
        // French prefix.
        if (message.starts_with(head)) return "argument inattendu : " + message.substr(head.size());
    }
    return {};
}

std::string RequiredText(const std::string& message) {
    std::string name, rest;
    // Split finds the first " is required". An empty rest means that occurrence ends the message,
    // so a longer sentence containing the phrase is not taken.
    if (Split(message, "", " is required", name, rest) && rest.empty()) return name + " est obligatoire";
    return {};
}

std::string MismatchText(const std::string& message) {
    std::string name, count;
    if (Split(message, "Expected at least ", " arguments to ", count, name) ||
        Split(message, "Expected exactly ", " arguments to ", count, name))
        return name.substr(0, name.find(',')) + " : nombre de valeurs incorrect";
    // The remaining count errors begin with the option's name before the first colon.
    const auto colon = message.find(':');
    if (colon == std::string::npos) return {};
    for (const std::string shape : {": At least ", ": At Most ", " required but received ", " missing"}) {
        if (message.find(shape) != std::string::npos)
            return message.substr(0, colon) + " : nombre de valeurs incorrect";
    }
    return {};
}

std::string ConversionText(const std::string& message) {
    std::string name, value;
    if (Split(message, "Could not convert: ", " = ", name, value))
        return name + " : valeur illisible « " + value + " »";
    if (Split(message, "The value ", " is not an allowed value for ", value, name))
        return name + " : valeur non permise « " + value + " »";
    // These shapes occur when a flag is given a value.
    if (Split(message, "", ": too many inputs for a flag", name, value) ||
        Split(message, "", ": Should be true/false or a number", name, value))
        return name + " ne prend pas de valeur";
    return {};
}

std::string LinkText(const std::string& message) {
    std::string first, second;
    if (Split(message, "", " requires ", first, second)) return first + " demande " + second;
    if (Split(message, "", " excludes ", first, second)) return first + " exclut " + second;
    return {};
}

// Our own validators speak French already; the parser gives their message
// as "--option: text".
std::string OwnValidatorText(const std::string& message) {
    std::string option, text;
    // The leading '-' limits this to option messages. The split is at the first ": ".
    if (message.starts_with("-") && Split(message, "", ": ", option, text)) return option + " : " + text;
    return {};
}

// Type names in French, also where a validator's description follows them.
class FrenchFormatter : public CLI::Formatter {
public:
    // Only the first occurrence of each type name is replaced.
    std::string make_option_opts(const CLI::Option* option) const override {
        std::string text = CLI::Formatter::make_option_opts(option);
        using Pair = std::pair<std::string, std::string>;
        for (const auto& [english, french] : {Pair{" TEXT:", " TEXTE:"}, Pair{" INT:", " ENTIER:"}}) {
            const auto at = text.find(english);
            if (at != std::string::npos) text.replace(at, english.size(), french);
        }
        return text;
    }
};

} // namespace

std::string FrenchUsageError(const CLI::Error& error) {
    // Recognised by the message's shape: the parser names some errors after
    // the command that raised them rather than after their kind.
    const std::string message = error.what();
    // The missing-command message is matched exactly before the shape tests.
    if (message == "A subcommand is required") return "indiquez une commande";
    // Order matters. OwnValidatorText accepts any "-...: ..." text, so it comes last; otherwise
    // "--x: too many inputs for a flag" would never reach ConversionText.
    for (auto* translate : {ExtrasText, RequiredText, MismatchText, ConversionText, LinkText, OwnValidatorText}) {
        const std::string text = translate(message);
        if (!text.empty()) return text;
    }
    return message;
}

void UseFrenchUsage(CLI::App& app) {
    auto formatter = std::make_shared<FrenchFormatter>();
    formatter->label("Usage", "Utilisation");
    formatter->label("SUBCOMMAND", "COMMANDE");
    formatter->label("SUBCOMMANDS", "COMMANDES");
    formatter->label("Positionals", "Arguments");
    formatter->label("REQUIRED", "OBLIGATOIRE");
    formatter->label("TEXT", "TEXTE");
    formatter->label("INT", "ENTIER");
    formatter->label("UINT", "ENTIER");
    formatter->label("FLOAT", "NOMBRE");
    formatter->label("Needs", "Demande");
    formatter->label("Excludes", "Exclut");
    // Width of the help column that holds the option names.
    formatter->column_width(34);
    app.formatter(formatter);
    app.set_help_flag("-h,--help", "Afficher cette aide");
    app.set_help_all_flag("--help-all", "Afficher l'aide de toutes les commandes");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        // Every usage error prints as "tavorix-cli: <French text> (voir --help)".
        return "tavorix-cli: " + FrenchUsageError(error) + " (voir --help)\n";
    });
}

CLI::Validator WholeNumberFrom(int min, int max) {
    // No description: the option's help gives the range in its own words.
    const std::string range = std::to_string(min) + " à " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            // used counts the characters std::stol consumed. A throw (no digits, or out of range
            // for long) sets it to 0, which is rejected below.
            std::size_t used = 0;
            long value = 0;
            try {
                value = std::stol(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole text must be consumed. Example with range 1 to 20: "12a" consumes 2 of 3
            // characters and is rejected, "25" is out of range, and "15" passes. As with
            // std::stol, leading blanks or a '+' are still accepted.
            if (used == 0 || used != text.size() || value < min || value > max)
                return "un nombre entier de " + range + " est attendu, pas « " + text + " »";
            return {};
        },
        "");
}

CLI::Validator OneOfWords(std::vector<std::string> words) {
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "" : ", ") + word;
    return CLI::Validator(
        [words, list](std::string& text) -> std::string {
            for (const std::string& word : words)
                if (text == word) return {};
            return "« " + text + " » n'est pas l'un de : " + list;
        },
        "{" + list + "}");
}

} // namespace tavorix::cli
