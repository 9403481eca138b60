"""GenBank and EMBL files read by tavorix-cli and by Biopython's parser must
agree: names, types, lengths, topology, descriptions, residues and features.
Files written by tavorix-cli ("convert -o X.gb", "-o X.embl") must read in
Biopython as the file they came from: the same features (key, location part
by part, qualifiers in order), the same header fields and the same residues,
for GenBank written back as GenBank and for EMBL through GenBank and back.

Usage: flat_files_biopython.py TAVORIX_CLI FIXTURE_FOLDER
"""
import os
import subprocess
import sys
import tempfile

from Bio import SeqIO

CASES = [  # file, Biopython format
    ("plasmid_circular.gb", "genbank"),
    ("linear_gene.gbk", "genbank"),
    ("protein.gb", "genbank"),
    ("several.gbff", "genbank"),
    ("rna_virus.gb", "genbank"),
    ("crlf_lines.gb", "genbank"),
    ("genbank_named.txt", "genbank"),
    ("two_entries.embl", "embl"),
    ("pbad30.gb", "genbank"),
    ("addgene_39296.gbk", "genbank"),
    ("nc_000932_cut.gb", "genbank"),
    ("iro_mrna.gb", "genbank"),
    ("cor6_6.gb", "genbank"),
    ("ae017046.embl", "embl"),
]
NAME_QUALIFIERS = ("label", "gene", "product", "locus_tag", "note")
failures = []


def cli(*arguments):
    done = subprocess.run([CLI, *arguments], capture_output=True, text=True)
    if done.returncode != 0 or done.stderr:
        raise SystemExit(f"tavorix-cli {' '.join(arguments)} failed: {done.stderr}")
    return done.stdout


def table(text, columns=6):
    """The rows of a TSV, cut to their first columns (the last one, the
    location, is compared through Biopython's reading of written files)."""
    lines = text.rstrip("\n").split("\n")
    return [line.split("\t")[:columns] for line in lines[1:]]


def check(what, ours, theirs):
    if ours != theirs:
        failures.append(f"{what}: tavorix {ours!r}, Biopython {theirs!r}")


def type_of(record):
    molecule = record.annotations.get("molecule_type", "")
    if molecule == "protein":
        return "protein"
    return "rna" if "RNA" in molecule else "dna"


def residues_of(record):
    text = str(record.seq).upper()
    return text.replace("T", "U") if type_of(record) == "rna" else text


def forward_parts(location):
    parts = list(location.parts)
    return parts[::-1] if location.strand == -1 else parts


def span(feature, circular):
    """First and last positions (1-based); a circular feature whose parts step
    back to a lower position runs across the origin and keeps first > last."""
    parts = forward_parts(feature.location)
    wraps = any(b.start < a.start for a, b in zip(parts, parts[1:]))
    if circular and wraps and "trans_splicing" not in feature.qualifiers:
        return parts[0].start + 1, parts[-1].end
    return feature.location.start + 1, feature.location.end


def name_of(feature):
    for qualifier in NAME_QUALIFIERS:
        values = feature.qualifiers.get(qualifier)
        if values and values[0].strip():
            return values[0].strip()
    return feature.type


def expected_annotations(records):
    rows = []
    for record in records:
        circular = record.annotations.get("topology") == "circular"
        for feature in record.features:
            if feature.type == "source":
                continue
            first, last = span(feature, circular)
            if feature.location.start == feature.location.end:
                first, last = last, first  # between two positions: 12^13
            strand = {1: "+", -1: "-"}.get(feature.location.strand, ".")
            rows.append([record.name, name_of(feature), str(int(first)), str(int(last)), strand, feature.type])
    return rows


def fasta_residues(path):
    residues, current = [], None
    with open(path, encoding="cp1252") as fasta:
        for line in fasta:
            if line.startswith(">"):
                current = []
                residues.append(current)
            elif current is not None:
                current.append(line.strip())
    return ["".join(chunks) for chunks in residues]


def compare_reading(path, records, work):
    info = table(cli("info", path))
    check(f"{path}: record count", len(info), len(records))
    for row, record in zip(info, records):
        name, kind, length, circular, _, description = row
        where = f"{path} {record.name}"
        check(f"{where}: name", name, record.name)
        check(f"{where}: type", kind, type_of(record))
        check(f"{where}: length", int(length), len(record.seq))
        check(f"{where}: circular", circular == "yes", record.annotations.get("topology") == "circular")
        check(f"{where}: description", description, record.description)
    fasta = os.path.join(work, "residues.fasta")
    cli("convert", path, "-o", fasta)
    for record, residues in zip(records, fasta_residues(fasta)):
        check(f"{path} {record.name}: residues", residues, residues_of(record))
    check(f"{path}: annotations", table(cli("annotations", path)), expected_annotations(records))


def compare_written(path, records, work):
    written = os.path.join(work, "written.gb")
    cli("convert", path, "-o", written)
    back = list(SeqIO.parse(written, "genbank"))
    check(f"{path} written: record count", len(back), len(records))
    for record, read in zip(records, back):
        where = f"{path} {record.name} written"
        check(f"{where}: residues", residues_of(read), residues_of(record))
        check(f"{where}: topology", read.annotations.get("topology"), record.annotations.get("topology"))
        check(f"{where}: type", type_of(read), type_of(record))
    # Biopython reads our features where our own reading placed them...
    check(f"{path} written: features", expected_annotations(back), table(cli("annotations", path)))
    # ...and a second round trip through GenBank keeps them.
    again = os.path.join(work, "again.gb")
    cli("convert", written, "-o", again)
    check(f"{path} gb -> gb: annotations", table(cli("annotations", again)), table(cli("annotations", path)))


HEADER_FIELDS = ("molecule_type", "topology", "data_file_division", "date", "accessions", "sequence_version",
                 "keywords", "source", "organism", "taxonomy", "comment")
# What an EMBL file holds of them (Biopython reads no date or source from it).
EMBL_FIELDS = ("molecule_type", "topology", "data_file_division", "accessions", "sequence_version", "keywords",
               "organism", "taxonomy", "comment")


def references(record):
    return [(str(r.location), r.authors, r.consrtm, r.title, r.journal, r.pubmed_id, r.comment)
            for r in record.annotations.get("references", [])]


def features(record):
    """Every feature: key, location part by part (with strand and partial
    ends), qualifiers in order."""
    rows = []
    for feature in record.features:
        parts = [(str(p), p.strand) for p in feature.location.parts]
        rows.append((feature.type, parts, list(feature.qualifiers.items())))
    return rows


def blank_is_none(value):
    return None if isinstance(value, str) and not value.strip() else value


def field_value(record, field):
    value = blank_is_none(record.annotations.get(field))
    # Biopython reads the strandedness of a LOCUS line laid out by columns
    # ("ds-DNA") but drops it from one laid out by blanks (Addgene's).
    if field == "molecule_type" and isinstance(value, str) and value[2:3] == "-":
        value = value[3:]
    return value


def compare_records(where, ours, theirs, fields):
    check(f"{where}: record count", len(ours), len(theirs))
    for mine, original in zip(ours, theirs):
        at = f"{where} {original.name}"
        check(f"{at}: name", mine.name, original.name)
        check(f"{at}: id", mine.id, original.id)
        check(f"{at}: description", mine.description, original.description)
        check(f"{at}: residues", str(mine.seq), str(original.seq))
        for field in fields:
            check(f"{at}: {field}", field_value(mine, field), field_value(original, field))
        check(f"{at}: references", references(mine), references(original))
        theirs_features = features(original)
        mine_features = features(mine)
        check(f"{at}: feature count", len(mine_features), len(theirs_features))
        for a, b in zip(mine_features, theirs_features):
            check(f"{at}: feature {b[0]}", a, b)


def compare_lossless(path, biopython_format, work):
    original = list(SeqIO.parse(path, biopython_format))
    if biopython_format == "genbank":
        written = os.path.join(work, "lossless.gb")
        cli("convert", path, "-o", written)
        compare_records(f"{path} -> gb", list(SeqIO.parse(written, "genbank")), original, HEADER_FIELDS)
    else:
        through = os.path.join(work, "through.gb")
        back = os.path.join(work, "back.embl")
        cli("convert", path, "-o", through)
        cli("convert", through, "-o", back)
        compare_records(f"{path} -> gb -> embl", list(SeqIO.parse(back, "embl")), original, EMBL_FIELDS)
        again = os.path.join(work, "again.embl")
        cli("convert", path, "-o", again)
        compare_records(f"{path} -> embl", list(SeqIO.parse(again, "embl")), original, EMBL_FIELDS)


LOSSLESS = ("pbad30.gb", "addgene_39296.gbk", "nc_000932_cut.gb", "iro_mrna.gb", "cor6_6.gb", "plasmid_circular.gb",
            "ae017046.embl")


def main():
    for name, biopython_format in CASES:
        path = os.path.join(FIXTURES, name)
        records = list(SeqIO.parse(path, biopython_format))
        with tempfile.TemporaryDirectory() as work:
            compare_reading(path, records, work)
            compare_written(path, records, work)
            if name in LOSSLESS:
                compare_lossless(path, biopython_format, work)
    for failure in failures:
        print(failure)
    print(f"{len(CASES)} files compared, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    CLI, FIXTURES = sys.argv[1], sys.argv[2]
    sys.exit(main())
