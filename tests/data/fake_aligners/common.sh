# Sourced by the fake aligners: the arguments ClustalW gets, the result file
# it would write beside its input, and a complete alignment of two rows under
# the names the aligner is given ("seq1", "seq2").
input="${1#-INFILE=}"
result="${input%.*}.aln"
echo $$ > "${input%/*}/fake_aligner.pid"
good_alignment() {
  printf 'CLUSTAL W (1.83) multiple sequence alignment\n\n\n'
  printf 'seq1            ACGTACGTAC\nseq2            ACGAACGTAC\n                ***.******\n\n'
  printf 'seq1            GGTTAA\nseq2            GGTTAA\n                ******\n'
}
