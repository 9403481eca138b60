; Alignement édité par le logiciel Tavorix
;* début de bloc
; Traitement
; Type 0
; Dec  0
; Alignement multiple de séquences protéiques
;
Alignement multiple de séquences protéiques
;-
; Identités
; Type-2
; Dec  0
; Identités pour le groupe de séquences de ce traitement
;
                                                                      
                                                                      
                                                                      
                                                                      
                                                                      
                                                                      
                                                                      
  
;-
; HBB_HUMAN           
; Type 3
;Dec  0
;
________VHLTPEEKSAVTALWGKVN_VDEVGGEALGR_LLVVYPWTQRFFESFGDLSTPDAVMGNPKV
KAHGKKVLGAFSDGLAHLDNLKGTFATLSELHCDKLH__VDPENFRLLGNVLVCVLAHHFGKEFTPPVQA
AYQKVVAGVANALAHKYH______
;-
; HBB_HORSE           
; Type 3
;Dec  0
;
________VQLSGEEKAAVLALWDKVN_EEEVGGEALGR_LLVVYPWTQRFFDSFGDLSNPGAVMGNPKV
KAHGKKVLHSFGEGVHHLDNLKGTFAALSELHCDKLH__VDPENFRLLGNVLVVVLARHFGKDFTPELQA
SYQKVVAGVANALAHKYH______
;-
; HBA_HUMAN           
; Type 3
;Dec  0
;
______________VLSPADKTNVKAA_WGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLSHGSAQV
KGHGKKVADALTNAVAHVDDMPNALSALSDLHAHKLR__VDPVNFKLLSHCLLVTLAAHLPAEFTPAVHA
SLDKFLASVSTVLTSKYR______
;-
; HBA_HORSE           
; Type 3
;Dec  0
;
______________VLSAADKTNVKAA_WSKVGGHAGEYGAEALERMFLGFPTTKTYFPHFDLSHGSAQV
KAHGKKVGDALTLAVGHLDDLPGALSNLSDLHAHKLR__VDPVNFKLLSHCLLSTLAVHLPNDFTPAVHA
SLDKFLSSVSTVLTSKYR______
;-
; MYG_PHYCA           
; Type 3
;Dec  0
;
_______VLSEGEWQLVLHVWAKVEAD_VAGHGQDILIR_LFKSHPETLEKFDRFKHLKTEAEMKASEDL
KKHGVTVLTALGAILKKKGHHEAELKPLAQSHATKHK__IPIKYLEFISEAIIHVLHSRHPGDFGADAQG
AMNKALELFRKDIAAKYKELGYQG
;-
; GLB5_PETMA          
; Type 3
;Dec  0
;
PIVDTGSVAPLSAAEKTKIRSAWAPVYSTYETSGVDILVKFFTSTPAAQEFFPKFKGLTTADQLKKSADV
RWHAERIINAVNDAVASMDDTEKMSMKLRDLSGKHAK__SFQVDPQYFKVLAAVIADTVAAGDAGFEKLM
SMICILLRSAY_____________
;-
; LGB2_LUPLU          
; Type 3
;Dec  0
;
________GALTESQAALVKSSWEEFNANIPKHTHRFFILVLEIAPAAKDLFSFLKGTSEVPQNNPELQA
HAGKVFKLVYEAAIQLQVTGVVVTDATLKNLGSVHVSKGVADAHFPVVKEAILKTIKEVVGAKWSEELNS
AWTIAYDELAIVIKKEMNDAA___
;-
