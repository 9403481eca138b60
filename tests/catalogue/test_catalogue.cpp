/*
 * Checks the message catalogue. A TGestionLangue is empty until Fill, and afterwards returns
 * kMessageCount texts by index, with known entries at fixed places and std::out_of_range past the
 * end. Tr looks an entry up by its Msg name and must equal the Windows-1252 text that Fr gives for
 * the French wording. A scan over every index counts distinct texts, showing that a word used in
 * several places keeps an entry of its own for each place.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalogue/catalogue.h"
#include "core/encoding.h"

using namespace tavorix;

TEST(Catalogue, HoldsEveryEntryInOrder) {
    TGestionLangue catalogue;
    // A fresh object holds nothing, so Filled turns true only through the Fill call below.
    EXPECT_FALSE(catalogue.Filled());
    catalogue.Fill();
    ASSERT_TRUE(catalogue.Filled());
    ASSERT_EQ(kMessageCount, 359u);
    EXPECT_EQ(catalogue.Text(0), Fr("ADN (brin 5'-3')"));
    EXPECT_EQ(catalogue.Text(4), Fr("Fichier non trouvé"));
    EXPECT_EQ(catalogue.Text(6), Fr("Charger des séquences"));
    EXPECT_EQ(
        catalogue.Text(42),
        Fr("Courants|*.ADN;*.ARN;*.PRO;*.edi;*.fasta;*.fa;*.fas;*.fna;*.faa;*.Txt;*.gb;*.gbk;*.gbff;*.genbank;*.embl;"
           "*.alg;*.aln;*.pdb|ADN|*.ADN|ARN|*.ARN|Protéine|*.PRO|Anagène|*.edi|FASTA|*.fasta;*.fa;*.fas;*.fna;*"
           ".faa|Texte FASTA|*.Txt|GenBank|*.gb;*.gbk;*.gbff;*.genbank|EMBL|*.embl|Alignement Anagène|*.alg|"
           "Alignement ClustalW|*.aln|Structure PDB|*.pdb|Tous|*.*"));
    EXPECT_EQ(catalogue.Text(66), Fr("Supprimer les séquences cochées ?"));
    EXPECT_EQ(catalogue.Text(184), Fr("N : base quelconque, Y= T ou C (pyrimidine),  R= A ou G (purine),"));
    EXPECT_EQ(catalogue.Text(358), Fr("Retirer de la sélection..."));
    // The count is 359, so index 359 is the first one past the end, and asking for it must throw
    // rather than read beyond the table.
    EXPECT_THROW((void)catalogue.Text(359), std::out_of_range);
}

TEST(Catalogue, KeepsBlanksAccentsAndAccelerators) {
    // Texts are Windows-1252: "é" is one byte.
    EXPECT_EQ(Tr(Msg::kFichierNonTrouve), "Fichier non trouv\xE9");
    EXPECT_EQ(Tr(Msg::kSequenceReconnueDe), Fr(" : séquence reconnue de"));
    EXPECT_EQ(Tr(Msg::kEnregistrerCommeFichierDImage), Fr("&Enregistrer comme fichier d'image..."));
    EXPECT_EQ(Tr(Msg::kFiltreEnregistrerSequences), Fr("Anagène|*.edi|FASTA (Texte)|*.Txt"));
}

TEST(Catalogue, SharedWordsHaveEntriesOfTheirOwn) {
    // Catalogue() is read here without any Fill call, so the shared instance it returns must come
    // already filled.
    const TGestionLangue& catalogue = Catalogue();
    std::set<std::string> distinct;
    int copier = 0, arn = 0;
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        distinct.insert(catalogue.Text(i));
        copier += catalogue.Text(i) == "Copier";
        arn += catalogue.Text(i) == "ARN";
    }
    // 359 entries but only 336 distinct texts means 23 entries repeat an earlier text; "Copier"
    // and "ARN" are each counted three times, once per entry that holds them.
    EXPECT_EQ(distinct.size(), 336u);
    EXPECT_EQ(copier, 3);
    EXPECT_EQ(arn, 3);
}
