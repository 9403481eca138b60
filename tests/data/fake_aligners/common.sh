# Sourced by the fake aligners: the arguments ClustalW gets, the result file
# it would write beside its input, and a complete alignment of two rows.
input="${1#-INFILE=}"
result="${input%.*}.aln"
echo $$ > "${input%/*}/fake_aligner.pid"
good_alignment() {
  printf 'CLUSTAL W (1.83) multiple sequence alignment\n\n\n'
  printf 'a               ACGTACGTAC\nb               ACGAACGTAC\n                ***.******\n\n'
  printf 'a               GGTTAA\nb               GGTTAA\n                ******\n'
}
