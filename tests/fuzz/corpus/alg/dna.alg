; Alignement édité par le logiciel Tavorix
;* début de bloc
; Traitement
; Type 0
; Dec  0
; Alignement multiple de séquences d'ADN
;
Alignement multiple de séquences d'ADN
;-
; Identités
; Type-1
; Dec  0
; Identités pour le groupe de séquences de ce traitement
;
        ***** * **    **** * ********** ** **** ***** * ********* *** 
* *********   ****** * **** *    ************** * *****    * ******
;-
; seq_beta            
; Type 1
;Dec  0
;
GCTAAAGACAATTCCCTATACGTACAACTTCAGCACGAA_CTTGTTGGCCCAGTGTGAATCGCTT_AAGC
GTTAAGTAAGTG__TGATGCAT_CGCCTTTACTTGCTGTGTCCACCCGA_TCGGA_GTTGCATTTTT
;-
; seq_delta           
; Type 1
;Dec  0
;
_____AGTCAATTACATA_ACATACA_CGTCAGCACGAA_CTCGTTGCCCCAGTGTGAATCGCTT_AAGG
GTTAAGTAAGTG__TGATGCTTACGCCTTTACTTGCTGTGTCCACCC_A_TCGGA_ATGG_ATTTTT
;-
; seq_alpha           
; Type 1
;Dec  0
;
GCTAAAGACAATTACATA_ACATACA_CGTCAGCACGAAACTTGTTGGCCCAGTGTGAATCGCTT_AAGG
GTTAAGTAAGTG__TGATGCATACGCCTTTACTTGCTGTGTCCACCCCA_TCGGA_CTGGCATTTTT
;-
; seq_gamma           
; Type 1
;Dec  0
;
GCTAAGAGCAATTACATAACAATACA_CGTCAGCACGAA_CTTGTTGGCCCAGCGAGAATCGCTTCAAGG
GCTAAGTAAGTAGCTGATGC_TACGCCATA__CTGCTGTGTCCACCCCAGTCGGACGGGGCATTTTT
;-
