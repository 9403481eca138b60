// Help pages and usage errors of tavorix-cli are French, and a usage error
// is one line on standard error with exit status 2.
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// One row of the error table: what becomes the test's name, arguments go to the program, and
// message is the text expected on standard error.
struct UsageCase {
    const char* what;
    std::vector<std::string> arguments;
    const char* message; // the line after "tavorix-cli: "
};

class CliUsage : public testing::TestWithParam<UsageCase> {};

// Each row runs the built program as a separate process. The exit status must be 2,
// ExpectOneErrorLine checks the error output against the row's message, and standard output must
// stay empty; on failure it is printed, so stray text shows.
TEST_P(CliUsage, IsOneFrenchLineWithStatus2) {
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    test::ExpectOneErrorLine(result, GetParam().message);
    EXPECT_TRUE(result.out.empty()) << result.out;
}

// The last argument names each instance after its what field, so these strings must stay unique
// and use only letters, digits and underscores, as googletest requires. The out_of_range row
// expects no quoted value, unlike not_a_number, and in missing_value the arguments end right after
// -o.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliUsage,
    testing::Values(UsageCase{"no_command", {}, "indiquez une commande (voir --help)"},
                    UsageCase{"unknown_command", {"frobnicate"}, "commande inconnue : frobnicate"},
                    UsageCase{"missing_file", {"info"}, "FICHIER est obligatoire"},
                    UsageCase{"unknown_option", {"info", "--bogus", "a.fasta"}, "argument inattendu : --bogus"},
                    UsageCase{"missing_value", {"info", "a.fasta", "-o"}, "--output : nombre de valeurs incorrect"},
                    UsageCase{"not_a_number",
                              {"translate", "--frame", "abc", "a.fasta"},
                              "--frame : un nombre entier de 1 à 3 est attendu, pas « abc »"},
                    UsageCase{"out_of_range",
                              {"translate", "--mode", "99999999999", "a.fasta"},
                              "--mode : un nombre entier de 0 à 3 est attendu"},
                    UsageCase{"unknown_word",
                              {"translate", "--code", "klingon", "a.fasta"},
                              "--code : « klingon » n'est pas l'un de : universal, mitochondrial"},
                    UsageCase{
                        "absurd_size", {"map", "a.fasta", "--size", "999999999x999999999", "-o", "m.png"}, "--size : "},
                    UsageCase{"two_enzymes",
                              {"digest", "a.fasta", "--enzyme", "EcoRI", "--enzyme", "BamHI"},
                              "--enzyme : indiquez une seule enzyme, ou --table"}),
    [](const auto& info) { return std::string(info.param.what); });

// Help is normal output, with status 0 and text on standard output. The main page must show the
// French usage line and the command heading. The page of translate must hold French wording and
// none of the English default texts.
TEST(CliHelp, PagesAreFrench) {
    const test::ProcessResult main = RunProgram(TAVORIX_CLI, {"--help"});
    EXPECT_EQ(main.status, 0);
    EXPECT_NE(main.out.find("Utilisation: tavorix-cli [OPTIONS] COMMANDE"), std::string::npos) << main.out;
    EXPECT_NE(main.out.find("Commandes:"), std::string::npos);
    const test::ProcessResult translate = RunProgram(TAVORIX_CLI, {"translate", "--help"});
    EXPECT_EQ(translate.status, 0);
    for (const char* french : {"FICHIER TEXTE ... OBLIGATOIRE", "--frame ENTIER=1", "Afficher cette aide"})
        EXPECT_NE(translate.out.find(french), std::string::npos) << french << "\n" << translate.out;
    // The search is case-sensitive, so only these exact spellings are refused.
    for (const char* english : {"REQUIRED", "Print this help", "Positionals", "Usage"})
        EXPECT_EQ(translate.out.find(english), std::string::npos) << english;
}

} // namespace
} // namespace tavorix
