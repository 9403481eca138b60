#!/usr/bin/env python3
"""Writes the manual pages tavorix(1) and tavorix-cli(1).

tavorix-cli(1) is made from the tool's own help: the list of commands from
`tavorix-cli --help`, then each command's usage, arguments and options from
`tavorix-cli COMMAND --help`. A command or an option added to the tool is in
the next build's manual without anyone writing it twice. tavorix(1) names
the kinds of file the workbench opens, read from the desktop files of the
package (the desktop entry's MimeType list and the MIME type descriptions).

Usage: make_manuals.py CLI MIME_XML DESKTOP_FILE VERSION DATE OUTPUT_DIR
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HELP_FLAGS = {"-h,--help", "--help-all"}


# ---------------------------------------------------------------- help text


class Help:
    """One help page of the tool: description, usage and option sections."""

    def __init__(self, text):
        self.description = []
        self.usage = ""
        self.sections = []  # (heading, [[name, description], ...])
        self.footer = []
        entries = None
        for line in text.splitlines():
            if not line.strip():
                continue
            if line.startswith("Utilisation:"):
                self.usage = line.split(":", 1)[1].strip()
            elif not line.startswith(" ") and line.endswith(":"):
                entries = []
                self.sections.append((line[:-1], entries))
            elif entries is not None and re.match(r"^  \S", line):
                entries.append(_split_entry(line))
            elif entries is not None and line.startswith("   ") and entries:
                # A long name puts its description on the next line.
                entries[-1][1] = (entries[-1][1] + " " + line.strip()).strip()
            elif entries is None:
                self.description.append(line.strip())
            else:
                self.footer.append(line.strip())

    def section(self, heading):
        for name, entries in self.sections:
            if name == heading:
                return entries
        return []


def _split_entry(line):
    parts = re.split(r"\s{2,}", line.strip(), maxsplit=1)
    return [parts[0], parts[1] if len(parts) > 1 else ""]


def run_help(cli, *arguments):
    result = subprocess.run([cli, *arguments, "--help"], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"make_manuals: {cli} {' '.join(arguments)} --help failed:\n{result.stderr}")
    return Help(result.stdout)


# ---------------------------------------------------------------- roff


def text(value):
    """Plain text for roff: backslashes, leading dots, dashes of options."""
    value = value.replace("\\", "\\e")
    value = re.sub(r"(?<![\w'])(--?)(?=[A-Za-z])", lambda m: "\\-" * len(m.group(1)), value)
    return value


def line(value):
    value = text(value)
    return "\\&" + value if value.startswith((".", "'")) else value


def option_name(name):
    """'-o,--output TEXTE OBLIGATOIRE' in bold flags and italic values."""
    words = name.split(" ")
    head, rest = words[0], words[1:]
    if head.startswith("-"):
        flags = ", ".join("\\fB" + flag.replace("\\", "\\e").replace("-", "\\-") + "\\fR" for flag in head.split(","))
    else:
        flags = "\\fI" + text(head) + "\\fR"
    if rest:
        flags += " \\fI" + text(" ".join(rest)) + "\\fR"
    return flags


def paragraph(out, value):
    out.append(".PP")
    out.append(line(value))


def header(out, name, version, date, title):
    out.append(f'.TH {name.upper()} 1 "{date}" "Tavorix {version}" "{title}"')
    out.append(".\\\" Écrite par packaging/make_manuals.py ; ne pas modifier à la main.")


# ---------------------------------------------------------------- tavorix-cli(1)


def cli_manual(cli, version, date):
    main = run_help(cli)
    commands = main.section("Commandes")
    if not commands:
        sys.exit("make_manuals: the tool's help lists no command")
    out = []
    header(out, "tavorix-cli", version, date, "Commandes de l'utilisateur")
    out += [".SH NOM", "tavorix-cli \\- " + text(summary_of(main.description))]
    out += [".SH SYNOPSIS", ".B tavorix-cli", ".I COMMANDE", "[\\fIOPTIONS\\fR] [\\fIFICHIER\\fR...]"]
    out.append(".br")
    out += [".B tavorix-cli", "[\\fB\\-h\\fR|\\fB\\-\\-help\\fR|\\fB\\-\\-help\\-all\\fR]"]
    out.append(".SH DESCRIPTION")
    out.append(
        line(
            "tavorix-cli fait en lot, sur des fichiers, les calculs du poste de travail "
            "Tavorix (tavorix(1)) : lecture et conversion des fichiers de séquences, "
            "traduction, composition, mutations, alignement et comparaison, enzymes de "
            "restriction, gels, cartes et structures PDB."
        )
    )
    paragraph(
        out,
        "Les séquences sont lues comme les lit la commande « Ajouter des séquences » "
        "du poste de travail : tous les enregistrements de tous les fichiers, dans "
        "l'ordre, le type de fichier étant choisi d'après son extension.",
    )
    paragraph(
        out,
        "Les résultats vont sur la sortie standard, sauf si -o FICHIER est donné : le "
        "fichier est alors écrit sous un nom temporaire puis renommé à la fin, si bien "
        "qu'un échec ne laisse pas de fichier partiel. Les tableaux sont séparés par des "
        "tabulations, avec une ligne d'en-tête ; les positions comptent à partir de 1.",
    )
    out.append(".SH OPTIONS")
    for name, description in main.section("Options"):
        out += [".TP", option_name(name), line(description)]
    out.append(".SH COMMANDES")
    for name, summary in commands:
        page = run_help(cli, name)
        out += [f".SS {name}", line(" ".join(page.description) or summary)]
        if page.usage:
            out += [".PP", "\\fBUtilisation :\\fR " + text(page.usage)]
        for heading, entries in page.sections:
            kept = [entry for entry in entries if entry[0] not in HELP_FLAGS]
            if not kept:
                continue
            out += [".PP", "\\fI" + text(heading) + "\\fR"]
            out.append(".RS 4")
            for entry_name, description in kept:
                out += [".TP", option_name(entry_name), line(description)]
            out.append(".RE")
        for extra in page.footer:
            paragraph(out, extra)
    out += [
        ".SH \"CODE DE RETOUR\"",
        ".TP",
        ".B 0",
        "la commande a réussi ;",
        ".TP",
        ".B 1",
        line("un problème avec les fichiers donnés ou avec l'environnement, dit en une ligne "
             "« tavorix-cli: message » sur la sortie d'erreur ;"),
        ".TP",
        ".B 2",
        "une mauvaise utilisation (commande inconnue, option absente ou fausse).",
    ]
    out += environment_and_files()
    out += [".SH \"VOIR AUSSI\"", ".BR tavorix (1),", ".BR clustalw (1),", ".BR clustalo (1),", ".BR muscle (1)"]
    return "\n".join(out) + "\n"


def summary_of(description):
    """The tool's help line without the program's name before it."""
    return re.sub(r"^Tavorix\s*:\s*", "", " ".join(description))


def environment_and_files():
    return [
        ".SH ENVIRONNEMENT",
        ".TP",
        ".B TAVORIX_DATA",
        "Dossier des fichiers de données, à la place de",
        ".IR /usr/share/tavorix .",
        ".TP",
        ".B TAVORIX_CLUSTALW",
        "Programme lancé comme ClustalW quand aucun aligneur n'est choisi.",
        ".SH FICHIERS",
        "Les fichiers de données sont cherchés d'abord dans le dossier de départ, puis dans",
        ".I /usr/share/tavorix",
        "(le dossier share/tavorix voisin du dossier du programme) :",
        ".TP",
        ".I ER_defaut.tvr",
        "la liste d'enzymes de restriction par défaut ;",
        ".TP",
        ".I EnTeteRsm.txt",
        "l'en-tête des scripts de visualisation (.rsm) ;",
        ".TP",
        ".I EnTeteSequaid.TXT",
        "l'en-tête des listes d'enzymes Seqaid (.zym) ;",
        ".TP",
        ".I Modele_Memo_Align.txt",
        "le modèle du texte d'information d'un alignement.",
    ]


# ---------------------------------------------------------------- tavorix(1)


def opened_kinds(mime_xml, desktop_file):
    """(description, globs) of each type the desktop entry says it opens."""
    listed = []
    for entry in Path(desktop_file).read_text(encoding="utf-8").splitlines():
        if entry.startswith("MimeType="):
            listed = [kind for kind in entry.split("=", 1)[1].split(";") if kind]
    ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    defined = {}
    for kind in ET.parse(mime_xml).getroot().findall("m:mime-type", ns):
        comments = kind.findall("m:comment", ns)
        french = [c.text for c in comments if c.get(lang) == "fr"] or [c.text for c in comments]
        globs = [g.get("pattern") for g in kind.findall("m:glob", ns)]
        defined[kind.get("type")] = (french[0], globs)
    missing = [kind for kind in listed if kind not in defined]
    if missing:
        sys.exit(f"make_manuals: the desktop entry lists types {missing} that {mime_xml} does not describe")
    return [defined[kind] for kind in listed]


def workbench_manual(mime_xml, desktop_file, version, date):
    out = []
    header(out, "tavorix", version, date, "Commandes de l'utilisateur")
    out += [".SH NOM", "tavorix \\- atelier de biologie moléculaire pour la classe"]
    out += [".SH SYNOPSIS", ".B tavorix", "[\\fIFICHIER\\fR...]"]
    out.append(".SH DESCRIPTION")
    out.append(
        line(
            "Tavorix est un atelier de biologie moléculaire écrit pour les professeurs de "
            "sciences de la vie et leurs élèves. Il ouvre des fichiers de séquences d'ADN, "
            "d'ARN et de protéines et montre chaque séquence en lignes de résidus colorées, "
            "avec son brin complémentaire, son ARN et sa traduction dans la phase de lecture "
            "choisie. Il simule des mutations, annote, aligne des séquences avec ClustalW "
            "(ou Clustal Omega, MUSCLE) et les compare dans des tableaux, lit les chaînes "
            "protéiques des entrées PDB et colore leurs différences dans un script pour un "
            "visualiseur moléculaire, digère l'ADN par des enzymes de restriction et compose "
            "des figures (cartes, flèches, étiquettes) enregistrées en images ou imprimées."
        )
    )
    paragraph(
        out,
        "Les fichiers nommés sur la ligne de commande sont ouverts au démarrage, dans "
        "l'ordre, comme par « Charger des séquences » : le premier remplace les "
        "séquences, les suivants s'y ajoutent. Les alignements vont dans la fenêtre "
        "d'alignement, les entrées PDB et les autres fichiers dans la fenêtre des "
        "séquences.",
    )
    paragraph(out, "Le programme a besoin d'un écran graphique ; sans écran, utiliser tavorix-cli(1).")
    out.append(".SH \"FICHIERS OUVERTS\"")
    for description, globs in opened_kinds(mime_xml, desktop_file):
        out += [".TP", "\\fB" + text(", ".join(globs)) + "\\fR", line(description)]
    out += [
        ".SH CONFIGURATION",
        "Le fichier",
        ".I configtavorix.txt",
        "du dossier de départ tient, chacune sur sa ligne après une ligne de commentaire",
        "« // » facultative : le dossier de la boîte d'ouverture, le dossier de travail de",
        "l'aligneur et l'aligneur (clustalw, clustalo, muscle ou le chemin d'un programme",
        "lancé comme ClustalW), que réécrit « Document > Aligneur ».",
        "Quand le bureau n'associe aucun programme aux scripts de visualisation (.rsm),",
        "Tavorix propose de montrer la comparaison avec RasMol.",
    ]
    out += environment_and_files()
    out += [".SH \"VOIR AUSSI\"", ".BR tavorix\\-cli (1),", ".BR clustalw (1),", ".BR rasmol (1)"]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    cli, mime_xml, desktop_file, version, date, output = sys.argv[1:]
    folder = Path(output)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "tavorix-cli.1").write_text(cli_manual(cli, version, date), encoding="utf-8")
    (folder / "tavorix.1").write_text(workbench_manual(mime_xml, desktop_file, version, date), encoding="utf-8")


if __name__ == "__main__":
    main()
