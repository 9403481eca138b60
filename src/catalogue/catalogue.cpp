/*
 * Holds the French text of the program's messages (menu labels, dialog captions, prompts, unit
 * words and file-dialog filter strings) in one table indexed by message number, and gives the rest
 * of the code one shared, filled TGestionLangue built from it. The table's entries are UTF-8
 * literals. TGestionLangue::Fill passes each entry through Fr, stores the result in the matching
 * slot of texts_, and then sets filled_. Catalogue() is the entry point: its first call builds and
 * fills the object, and every later call returns that same instance, so callers never call Fill
 * themselves.
 */
#include "catalogue/catalogue.h"

#include "core/encoding.h"

namespace tavorix {
namespace {

// Written in UTF-8 here and converted once to Windows-1252 by Fill().
constexpr const char* kTextsUtf8[kMessageCount] = {
    "ADN (brin 5'-3')",                                            // kADNBrin53
    "ADN (brin 3'-5')",                                            // kADNBrin35
    "ARN",                                                         // kARN
    "protéine",                                                    // kProteine
    "Fichier non trouvé",                                          // kFichierNonTrouve
    "Fichier",                                                     // kFichier
    "Charger des séquences",                                       // kChargerDesSequences
    "Ajouter des séquences",                                       // kAjouterDesSequences
    "Charger",                                                     // kCharger
    "Enregistrer sous...",                                         // kEnregistrerSous
    "Exporter des comparaisons comme fichier Rastop",              // kExporterDesComparaisonsCommeFichierRasto
    "Quitter",                                                     // kQuitter
    "Action",                                                      // kAction
    "Edition",                                                     // kEdition
    "Copier",                                                      // kCopier
    "Document",                                                    // kDocument
    "Symboles utilisés",                                           // kSymbolesUtilises
    "A propos de",                                                 // kAProposDe
    "Alignement",                                                  // kAlignement
    "Code génétique",                                              // kCodeGenetique
    "Entrée d'une séquence",                                       // kEntreeDUneSequence
    "Enzymes de restriction",                                      // kEnzymesDeRestriction
    "Recherche",                                                   // kRecherche
    "Transcription",                                               // kTranscription
    "Traduction",                                                  // kTraduction
    "du début au premier codon Stop",                              // kDuDebutAuPremierCodonStop
    "du premier cadre ouvert de lecture (ORF)",                    // kDuPremierCadreOuvertDeLectureORF
    "du début à la fin",                                           // kDuDebutALaFin
    "des cadres ouverts de lecture successifs",                    // kDesCadresOuvertsDeLectureSuccessifs
    "Mutation",                                                    // kMutation
    "Simulation",                                                  // kSimulation
    "Annuler tout",                                                // kAnnulerTout
    "Annuler la dernière",                                         // kAnnulerLaDerniere
    "Transcription inverse",                                       // kTranscriptionInverse
    "Exportation vers un fichier Rastop",                          // kExportationVersUnFichierRastop
    "Montrer les comparaisons dans un fichier Rastop à partir de", // kMontrerLesComparaisonsDansUnFichierRasto
    "Fenêtre d'action enzymatique",                                // kFenetreDActionEnzymatique
    "Aucune enzyme sélectionnée",                                  // kAucuneEnzymeSelectionnee
    "Aucune séquence d'ADN n'est sélectionnée",                    // kAucuneSequenceDADNNEstSelectionnee
    "OK",                                                          // kOK
    "Annuler",                                                     // kAnnuler
    "Aide",                                                        // kAide
    "Courants|*.ADN;*.ARN;*.PRO;*.edi;*.fasta;*.fa;*.fas;*.fna;*.faa;*.Txt;*.gb;*.gbk;*.gbff;*.genbank;*.embl;*.alg;"
    "*.aln;*.pdb|ADN|*.ADN|ARN|*.ARN|Protéine|*.PRO|Anagène|*.edi|FASTA|*.fasta;*.fa;*.fas;*.fna;*.faa|Texte "
    "FASTA|*.Txt|GenBank|*.gb;*.gbk;*.gbff;*.genbank|EMBL|*.embl|Alignement Anagène|*.alg|Alignement "
    "ClustalW|*.aln|Structure PDB|*.pdb|Tous|*.*",                 // kFiltreOuverture
    "Anagène|*.edi|FASTA (Texte)|*.Txt",                           // kFiltreEnregistrerSequences
    "Anagène|*.alg|ALN|*.aln",                                     // kFiltreEnregistrerAlignement
    "Fermer",                                                      // kFermer
    "Imprimer",                                                    // kImprimer
    "Séquences",                                                   // kSequences
    "Affichage",                                                   // kAffichage
    "Comparaison",                                                 // kComparaison
    "Supprimer les séquences cochées",                             // kSupprimerLesSequencesCochees
    "Edition des séquences",                                       // kEditionDesSequences
    "Annotation",                                                  // kAnnotation
    "nouvelle",                                                    // kNouvelle
    "modifier",                                                    // kModifier
    "supprimer",                                                   // kSupprimer
    "Dessiner la séquence",                                        // kDessinerLaSequence
    "Informations",                                                // kInformations
    "Afficher le décalage",                                        // kAfficherLeDecalage
    "Premier acide aminé :",                                       // kPremierAcideAmine
    "Premier triplet affiché :",                                   // kPremierTripletAffiche
    "Première base affichée :",                                    // kPremiereBaseAffichee
    "Acide aminé sous le curseur :",                               // kAcideAmineSousLeCurseur
    "Triplet de bases sous le curseur :",                          // kTripletDeBasesSousLeCurseur
    "Base sous le curseur :",                                      // kBaseSousLeCurseur
    "Cadre de lecture :",                                          // kCadreDeLecture
    "Supprimer les séquences cochées ?",                           // kQuestionSupprimerCochees
    "Erreur dans la définition des portions à copier",             // kErreurDansLaDefinitionDesPortionsACopier
    "Première séquence cochée",                                    // kPremiereSequenceCochee
    "(mode édition)",                                              // kModeEdition
    "(éditable)",                                                  // kEditable
    "Alignement de Séquences",                                     // kAlignementDeSequences
    "Il faut sélectionner au moins 2 Séquences pour les comparer", // kIlFautSelectionnerAuMoins2SequencesPourL
    "Comparaison",                                                 // kComparaison2
    "Conserver comme annotation",                                  // kConserverCommeAnnotation
    "Fermer",                                                      // kFermer2
    "Informations : Comparaison de séquences alignées",            // kInformationsComparaisonDeSequencesAligne
    "Affichage",                                                   // kAffichage2
    "Texte",                                                       // kTexte
    "Tableau",                                                     // kTableau
    "Choix",                                                       // kChoix
    "Copier",                                                      // kCopier2
    "le tableau",                                                  // kLeTableau
    "le texte",                                                    // kLeTexte
    "Tableau des différences",                                     // kTableauDesDifferences
    "Tableau des ressemblances",                                   // kTableauDesRessemblances
    "Calcul des...",                                               // kCalculDes
    "différences",                                                 // kDifferences
    "ressemblances",                                               // kRessemblances
    "...en",                                                       // kEn
    "nombres",                                                     // kNombres
    "pourcentages",                                                // kPourcentages
    "Calculs par rapport à la longueur de la séquence",            // kCalculsParRapportALaLongueurDeLaSequence
    "de référence",                                                // kDeReference
    "de la zone commune",                                          // kDeLaZoneCommune
    "totale",                                                      // kTotale
    "Choix techniques",                                            // kChoixTechniques
    "Masquer",                                                     // kMasquer
    "Tenir compte des trous",                                      // kTenirCompteDesTrous
    "Non",                                                         // kNon
    "Oui",                                                         // kOui
    "Correction",                                                  // kCorrection
    "aucune",                                                      // kAucune
    "de Kimura",                                                   // kDeKimura
    "Saisie de séquence",                                          // kSaisieDeSequence
    "Vérifier",                                                    // kVerifier
    "OK",                                                          // kOK2
    "Annuler",                                                     // kAnnuler2
    "Ligne",                                                       // kLigne
    "Colonne",                                                     // kColonne
    "Le format accepté est le format FASTA. Avant chaque séquence, taper son nom et ses caractéristiques en commençant "
    "par le symbole >", // kLeFormatAccepteEstLeFormatFASTAAvantChaq
    "Majuscules et minuscules sont acceptées. Tous les espaces et les lettres non conformes sont supprimées "
    "automatiquement",                                                   // kMajusculesEtMinusculesSontAccepteesTousL
    "1er titre",                                                         // kN1erTitre
    "séquence",                                                          // kSequence
    "séquences",                                                         // kSequences2
    "Sans Nom",                                                          // kSansNom
    "Informations sur les séquences",                                    // kInformationsSurLesSequences
    "Séquence :",                                                        // kSequence2
    "Longueur :",                                                        // kLongueur
    "bases.",                                                            // kBases
    "acides aminés.",                                                    // kAcidesAmines
    "Tableau de la composition en bases",                                // kTableauDeLaCompositionEnBases
    "Tableau de la composition en acides aminés",                        // kTableauDeLaCompositionEnAcidesAmines
    "Action des enzymes de Restriction",                                 // kActionDesEnzymesDeRestriction
    "Enzyme :",                                                          // kEnzyme
    "Séquence :",                                                        // kSequence3
    "Curseur :",                                                         // kCurseur
    "Schéma",                                                            // kSchema
    "Infos",                                                             // kInfos
    "(les positions de coupure sont données pour le brin 5'-3')",        // kLesPositionsDeCoupureSontDonneesPourLeBr
    "Tableau",                                                           // kTableau2
    "Nombre de coupures des séquences par les différentes enzymes",      // kNombreDeCoupuresDesSequencesParLesDiffer
    "Séquence",                                                          // kSequence4
    "circulaire",                                                        // kCirculaire
    "coupée par l'enzyme",                                               // kCoupeeParLEnzyme
    "coupures",                                                          // kCoupures
    "Fragments :",                                                       // kFragments
    "longueur :",                                                        // kLongueur2
    "Envoyer le schéma dans la feuille de dessin",                       // kEnvoyerLeSchemaDansLaFeuilleDeDessin
    "Fichier édité par le logiciel Tavorix",                             // kFichierEditeParLeLogicielTavorix
    "Alignement édité par le logiciel Tavorix",                          // kAlignementEditeParLeLogicielTavorix
    "Alignement multiple de séquences d'ADN",                            // kAlignementMultipleDeSequencesDADN
    "Alignement multiple de séquences d'ARN",                            // kAlignementMultipleDeSequencesDARN
    "Alignement multiple de séquences protéiques",                       // kAlignementMultipleDeSequencesProteiques
    "différentes",                                                       // kDifferentes
    "identiques",                                                        // kIdentiques
    "équivalentes",                                                      // kEquivalentes
    "apparentées",                                                       // kApparentees
    "sphères",                                                           // kSpheres
    "rubans",                                                            // kRubans
    "squelette",                                                         // kSquelette
    "brins",                                                             // kBrins
    "boules et bâtonnets",                                               // kBoulesEtBatonnets
    "fil de fer",                                                        // kFilDeFer
    "masquer",                                                           // kMasquer2
    "Choix des représentations",                                         // kChoixDesRepresentations
    "Choix de représentation des zones",                                 // kChoixDeRepresentationDesZones
    "Couleurs",                                                          // kCouleurs
    "Représentation",                                                    // kRepresentation
    "(Rastop)",                                                          // kRastop
    "Tavorix et Rastop",                                                 // kTavorixEtRastop
    "Masquer l'eau",                                                     // kMasquerLEau
    "Eau",                                                               // kEau
    "Hétéroatomes",                                                      // kHeteroatomes
    "Choix des enzymes de restriction",                                  // kChoixDesEnzymesDeRestriction
    "le Texte d'information",                                            // kLeTexteDInformation
    "l'image du mode de coupure",                                        // kLImageDuModeDeCoupure
    "Tout cocher",                                                       // kToutCocher
    "Tout décocher",                                                     // kToutDecocher
    "Envoyer l'image à la feuille de dessin",                            // kEnvoyerLImageALaFeuilleDeDessin
    "Rechercher...",                                                     // kRechercher
    "Enregistrer...",                                                    // kEnregistrer
    "les enzymes affichées sous...",                                     // kLesEnzymesAfficheesSous
    "les enzymes cochées sous...",                                       // kLesEnzymesCocheesSous
    "Séquence reconnue et site de coupure :",                            // kSequenceReconnueEtSiteDeCoupure
    " : séquence reconnue de",                                           // kSequenceReconnueDe
    " bases,",                                                           // kBases2
    "Coupure à bouts francs,",                                           // kCoupureABoutsFrancs
    "Coupure à bouts sortants 5',",                                      // kCoupureABoutsSortants5
    "Coupure à bouts sortants 3',",                                      // kCoupureABoutsSortants3
    " palindromique.",                                                   // kPalindromique
    " non palindromique.",                                               // kNonPalindromique
    " au niveau de la séquence reconnue.",                               // kAuNiveauDeLaSequenceReconnue
    " hors de la séquence reconnue.",                                    // kHorsDeLaSequenceReconnue
    "N : base quelconque, Y= T ou C (pyrimidine),  R= A ou G (purine),", // kNBaseQuelconqueYTOuCPyrimidineRAOuGPurin
    "^ : emplacement de la coupure",                                     // kEmplacementDeLaCoupure
    "Charger un Fichier d'enzymes de restriction",                       // kChargerUnFichierDEnzymesDeRestriction
    "Enregistrer un Fichier d'enzymes de restriction",                   // kEnregistrerUnFichierDEnzymesDeRestrictio
    "Cocher les enzymes choisies :",                                     // kCocherLesEnzymesChoisies
    "Afficher les enzymes...",                                           // kAfficherLesEnzymes
    "...dont le site de reconnaissance a",                               // kDontLeSiteDeReconnaissanceA
    "...qui coupent",                                                    // kQuiCoupent
    "... avec des bouts",                                                // kAvecDesBouts
    "...du site reconnu",                                                // kDuSiteReconnu
    "Site de reconnaissance palindromique",                              // kSiteDeReconnaissancePalindromique
    "4 bases",                                                           // kN4Bases
    "5 bases",                                                           // kN5Bases
    "6 bases",                                                           // kN6Bases
    "7 bases",                                                           // kN7Bases
    "8 bases",                                                           // kN8Bases
    "plus de 8",                                                         // kPlusDe8
    "francs (droits)",                                                   // kFrancsDroits
    "sortants 5'",                                                       // kSortants5
    "sortants 3'",                                                       // kSortants3
    "au niveau",                                                         // kAuNiveau
    "en dehors",                                                         // kEnDehors
    "Oui",                                                               // kOui2
    "Non",                                                               // kNon2
    "Fichier Tavorix|*.tvr|Fichier Seqaid-Anagène|*.zym|Fichier Rebase|*.txt", // kFiltreOuvrirEnzymes
    "Fichier Tavorix|*.tvr|Fichier Seqaid-Anagène|*.zym",                      // kFiltreEnregistrerEnzymes
    "Symboles utilisés",                                                       // kSymbolesUtilises2
    "Codes des bases des acides nucléiques",                                   // kCodesDesBasesDesAcidesNucleiques
    "Bases déterminées :",                                                     // kBasesDeterminees
    "Bases indéterminées :",                                                   // kBasesIndeterminees
    "Purines :",                                                               // kPurines
    "Pyrimidines :",                                                           // kPyrimidines
    "A : adénine ; G : guanine",                                               // kAAdenineGGuanine
    "C : cytosine ; T : thymine ; U : uracile",                                // kCCytosineTThymineUUracile
    "(ADN)",                                                                   // kADN
    "(ARN)",                                                                   // kARN2
    "N : quelconque",                                                          // kNQuelconque
    "R : purine ;  Y : pyrimidine",                                            // kRPurineYPyrimidine
    "Codes des acides aminés des protéines",                                   // kCodesDesAcidesAminesDesProteines
    "Acide aminé",                                                             // kAcideAmine
    "3 lettres",                                                               // kN3Lettres
    "1 lettre",                                                                // kN1Lettre
    "Alanine",                                                                 // kAlanine
    "Arginine",                                                                // kArginine
    "Asparagine",                                                              // kAsparagine
    "Ac. aspartique",                                                          // kAcAspartique
    "Cystéine",                                                                // kCysteine
    "Ac. glutamique",                                                          // kAcGlutamique
    "Glutamine",                                                               // kGlutamine
    "Glycine",                                                                 // kGlycine
    "Histidine",                                                               // kHistidine
    "Isoleucine",                                                              // kIsoleucine
    "Leucine",                                                                 // kLeucine
    "Lysine",                                                                  // kLysine
    "Méthionine",                                                              // kMethionine
    "Phénylalanine",                                                           // kPhenylalanine
    "Proline",                                                                 // kProline
    "Sérine",                                                                  // kSerine
    "Thréonine",                                                               // kThreonine
    "Tryptophane",                                                             // kTryptophane
    "Tyrosine",                                                                // kTyrosine
    "Valine",                                                                  // kValine
    "Code Génétique",                                                          // kCodeGenetique2
    "Première base",                                                           // kPremiereBase
    "Deuxième base",                                                           // kDeuxiemeBase
    "Troisième base",                                                          // kTroisiemeBase
    "Codon",                                                                   // kCodon
    "Ac. aminé",                                                               // kAcAmine
    "Traduire des",                                                            // kTraduireDes
    "ADN",                                                                     // kADN2
    "ARN",                                                                     // kARN3
    "Code",                                                                    // kCode
    "universel",                                                               // kUniversel
    "mitochondrial",                                                           // kMitochondrial
    "Choix du mode de copie",                                                  // kChoixDuModeDeCopie
    "Copier",                                                                  // kCopier3
    "toutes les séquences",                                                    // kToutesLesSequences
    "les séquences sélectionnées",                                             // kLesSequencesSelectionnees
    "Pour chaque séquence, copier",                                            // kPourChaqueSequenceCopier
    "tout",                                                                    // kTout
    "des morceaux choisis",                                                    // kDesMorceauxChoisis
    "Disposer en séquences",                                                   // kDisposerEnSequences
    "successives",                                                             // kSuccessives
    "entrelacées",                                                             // kEntrelacees
    "Numéroter",                                                               // kNumeroter
    "Nombre de caractères par ligne",                                          // kNombreDeCaracteresParLigne
    "Espacer tous les",                                                        // kEspacerTousLes
    "caractères",                                                              // kCaracteres
    "Portions à copier : (ex : 2-5,8-10...)",                                  // kPortionsACopierEx25810
    "Codage 1 lettre des protéines",                                           // kCodage1LettreDesProteines
    "Mode comparaison",                                                        // kModeComparaison
    "Recherche d'une séquence d'ADN dans",                                     // kRechercheDUneSequenceDADNDans
    "Taper la séquence à rechercher",                                          // kTaperLaSequenceARechercher
    "Rechercher",                                                              // kRechercher2
    "toutes",                                                                  // kToutes
    "la suivante",                                                             // kLaSuivante
    "Nature",                                                                  // kNature
    "ADN",                                                                     // kADN3
    "ARN",                                                                     // kARN4
    "protéine",                                                                // kProteine2
    "Copier le résultat",                                                      // kCopierLeResultat
    "Conserver comme annotation",                                              // kConserverCommeAnnotation2
    "Vérifier",                                                                // kVerifier2
    "positions trouvées :",                                                    // kPositionsTrouvees
    "Feuille de dessin",                                                       // kFeuilleDeDessin
    "&Enregistrer comme fichier d'image...",                                   // kEnregistrerCommeFichierDImage
    "Tout effacer",                                                            // kToutEffacer
    "choix d'affichage",                                                       // kChoixDAffichage
    "Supprimer le tracé",                                                      // kSupprimerLeTrace
    "édition",                                                                 // kEdition2
    "Encadrer",                                                                // kEncadrer
    "Supprimer le tracé",                                                      // kSupprimerLeTrace2
    "Rattacher à...",                                                          // kRattacherA
    "traits pleins",                                                           // kTraitsPleins
    "tiretés",                                                                 // kTiretes
    "Vide",                                                                    // kVide
    "Plein",                                                                   // kPlein
    "Rayures verticales",                                                      // kRayuresVerticales
    "Rayures horizontales",                                                    // kRayuresHorizontales
    "Rayures obliques 1",                                                      // kRayuresObliques1
    "Rayures obliques 2",                                                      // kRayuresObliques2
    "Quadrillage",                                                             // kQuadrillage
    "Quadrillage oblique",                                                     // kQuadrillageOblique
    "Rectangle",                                                               // kRectangle
    "Cercle",                                                                  // kCercle
    "simple",                                                                  // kSimple
    "flèche",                                                                  // kFleche
    "double flèche",                                                           // kDoubleFleche
    "Ligne_",                                                                  // kLigne2
    "Rectangle_",                                                              // kRectangle2
    "Cercle_",                                                                 // kCercle2
    "Titre_",                                                                  // kTitre
    "E_",                                                                      // kE
    "A_",                                                                      // kA
    "Tout Effacer ?",                                                          // kToutEffacer2
    "Supprimer ce tracé ?",                                                    // kSupprimerCeTrace
    "Voulez-vous effacer le dernier tracé ?",                                  // kVoulezVousEffacerLeDernierTrace
    "Effacer tous les tracés et séquences sélectionnés ?", // kEffacerTousLesTracesEtSequencesSelection
    "Choix d'affichage de la séquence",                    // kChoixDAffichageDeLaSequence
    "Représenter la comparaison",                          // kRepresenterLaComparaison
    "Choix de représentation",                             // kChoixDeRepresentation
    "Afficher le nom de la séquence",                      // kAfficherLeNomDeLaSequence
    "Choisir les coupures d'enzyme",                       // kChoisirLesCoupuresDEnzyme
    "à afficher",                                          // kAAfficher
    "Choisir les annotations",                             // kChoisirLesAnnotations
    "à afficher",                                          // kAAfficher2
    "Afficher le nom",                                     // kAfficherLeNom
    "Choisir",                                             // kChoisir
    "la couleur de",                                       // kLaCouleurDe
    "Nouvelle annotation",                                 // kNouvelleAnnotation
    "Séquence",                                            // kSequence5
    "Modification d'une annotation",                       // kModificationDUneAnnotation
    "Nom",                                                 // kNom
    "Couleur :",                                           // kCouleur
    "Position sur la séquence",                            // kPositionSurLaSequence
    "début",                                               // kDebut
    "fin",                                                 // kFin
    "Afficher le nom",                                     // kAfficherLeNom2
    "Marquer les limites",                                 // kMarquerLesLimites
    "Décalage",                                            // kDecalage
    "Flèche",                                              // kFleche2
    "aucune",                                              // kAucune2
    "droite",                                              // kDroite
    "gauche",                                              // kGauche
    "double",                                              // kDouble
    "Recherche d'enzyme",                                  // kRechercheDEnzyme
    "...reconnaissent la séquence à la position",          // kReconnaissentLaSequenceALaPosition
    "entre les positions",                                 // kEntreLesPositions
    "et",                                                  // kEt
    "... les enzymes qui...",                              // kLesEnzymesQui
    "...coupent la séquence",                              // kCoupentLaSequence
    "Remplacer la sélection par...",                       // kRemplacerLaSelectionPar
    "Ajouter à la sélection...",                           // kAjouterALaSelection
    "Choisir parmi la sélection...",                       // kChoisirParmiLaSelection
    "Retirer de la sélection...",                          // kRetirerDeLaSelection
};

} // namespace

// Fills every message slot from the UTF-8 table in one pass. After it returns, texts_[i] holds
// Fr's result for kTextsUtf8[i] for each i below kMessageCount. A second call simply reassigns
// every slot with the same values. Catalogue() already makes this call, so code that goes through
// Catalogue() never needs to call Fill directly.
void TGestionLangue::Fill() {
    // The loop bound is the declared extent of kTextsUtf8, so each index in the table is read
    // exactly once. The table is declared with exactly kMessageCount entries, so a longer
    // initializer list fails to compile, and a shorter one leaves its trailing pointers null. An
    // entry's position in the list is the only thing tying a text to its index; the trailing
    // comments do not. For example, index 4 is "Fichier non trouvé", which lands in texts_[4].
    // Inserting a text in the middle of the list shifts every later message by one slot.
    for (std::size_t i = 0; i < kMessageCount; ++i)
        texts_[i] = Fr(kTextsUtf8[i]);
    // The flag is set only after the loop has written every slot, so a true value means all
    // kMessageCount texts have been converted. If the flag were moved above the loop, it would
    // report a filled object while slots were still empty.
    filled_ = true;
}

// Gives the one process-wide message catalogue, built on first use. Callers get a const reference
// and can only read the texts. Any change to the wording has to be made in the table above, which
// is converted once, not at each lookup.
const TGestionLangue& Catalogue() {
    // A function-local static is initialized the first time control reaches this line. The
    // language makes that initialization happen exactly once: concurrent first callers wait until
    // it completes. The lambda is invoked immediately (note the trailing parentheses), so the
    // static's initial value is an object that has already been filled, not a default-constructed
    // one.
    static const TGestionLangue catalogue = [] {
        // Builds the catalogue in a local object rather than in the static itself. This lets the
        // static be declared const while Fill, a non-const member, still runs on the object before
        // it becomes the static.
        TGestionLangue filled;
        // Fill runs inside the initializer, before the static exists. Because of this, no caller
        // of Catalogue() can ever see the object with only some slots converted, and the
        // conversion cost is paid only by the first call.
        filled.Fill();
        // The filled local becomes the value of the const static. From here on, the texts cannot
        // be changed through Catalogue().
        return filled;
    }();
    // Every call returns a reference to the same object. A reference obtained once stays valid for
    // later use and shows the same texts, since the static lives until the program ends and
    // nothing here changes it after it is built.
    return catalogue;
}

} // namespace tavorix
