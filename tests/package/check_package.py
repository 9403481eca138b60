#!/usr/bin/env python3
"""Checks the Debian package as a school's technician would meet it.

Usage: check_package.py DEB README

- its fields: name, the version the programs report, Depends (ClustalW and
  the libraries), Recommends (the other aligners, RasMol);
- its files: programs, data, desktop entry, kinds of file, icons, manual
  pages, AppStream record, copyright and changelog;
- desktop-file-validate, appstreamcli validate, update-mime-database;
- the desktop entry, the AppStream record and the kinds of file agree, and
  the record shows the README's screenshots;
- the manual pages render without warnings and name every command and
  every option of the packaged tavorix-cli;
- lintian finds no error (its other findings are printed).
"""
import gzip
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

APP_ID = "org.tavorix.Tavorix"
MIME_NS = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
EXPECTED_FILES = [
    "usr/bin/tavorix",
    "usr/bin/tavorix-cli",
    "usr/share/tavorix/ER_defaut.tvr",
    "usr/share/tavorix/EnTeteRsm.txt",
    "usr/share/tavorix/EnTeteSequaid.TXT",
    "usr/share/tavorix/Modele_Memo_Align.txt",
    f"usr/share/applications/{APP_ID}.desktop",
    "usr/share/mime/packages/tavorix.xml",
    "usr/share/icons/hicolor/scalable/apps/tavorix.svg",
    *(f"usr/share/icons/hicolor/{s}x{s}/apps/tavorix.png" for s in (16, 22, 24, 32, 48, 64, 128, 256)),
    "usr/share/man/man1/tavorix.1.gz",
    "usr/share/man/man1/tavorix-cli.1.gz",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/doc/tavorix/copyright",
    "usr/share/doc/tavorix/changelog.gz",
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, check=False, **options)


def field(deb, name):
    return run("dpkg-deb", "--field", deb, name).stdout.strip()


def check_fields(deb, root):
    if field(deb, "Package") != "tavorix":
        fail("the package is not named tavorix")
    reported = run(str(root / "usr/bin/tavorix-cli"), "version").stdout.strip()
    if reported != "tavorix " + field(deb, "Version"):
        fail(f"the package's version {field(deb, 'Version')} is not the one the program reports ({reported})")
    depends = field(deb, "Depends")
    for needed in ("clustalw", "libc6", "libqt6widgets6", "libpng16-16", "qt6-translations-l10n"):
        if not re.search(rf"(^|[ ,]){re.escape(needed)}\b", depends):
            fail(f"Depends lacks {needed}: {depends}")
    recommends = field(deb, "Recommends") + ", " + field(deb, "Suggests")
    for wanted in ("clustalo", "muscle", "rasmol"):
        if wanted not in recommends:
            fail(f"neither Recommends nor Suggests names {wanted}")


def check_files(deb, root):
    listing = run("dpkg-deb", "--contents", deb).stdout
    for expected in EXPECTED_FILES:
        if f" ./{expected}\n" not in listing and not listing.endswith(f" ./{expected}"):
            fail(f"the package lacks /{expected}")
        elif not (root / expected).is_file():
            fail(f"/{expected} is listed but does not unpack")
    for line in listing.splitlines():
        if not line.split()[1].startswith("root/root"):
            fail("not owned by root: " + line)
            break


def check_validators(root):
    desktop = root / f"usr/share/applications/{APP_ID}.desktop"
    result = run("desktop-file-validate", str(desktop))
    if result.returncode != 0 or "error:" in result.stdout:
        fail("desktop-file-validate:\n" + result.stdout + result.stderr)
    metainfo = root / f"usr/share/metainfo/{APP_ID}.metainfo.xml"
    result = run("appstreamcli", "validate", "--no-net", str(metainfo))
    if result.returncode != 0:
        fail("appstreamcli validate:\n" + result.stdout + result.stderr)
    with tempfile.TemporaryDirectory() as mime:
        packages = Path(mime) / "packages"
        packages.mkdir()
        shutil.copy("/usr/share/mime/packages/freedesktop.org.xml", packages)
        shutil.copy(root / "usr/share/mime/packages/tavorix.xml", packages)
        result = run("update-mime-database", mime)
        if result.returncode != 0 or re.search(r"(?i)warning|error|unknown", result.stderr + result.stdout):
            fail("update-mime-database:\n" + result.stdout + result.stderr)
        globs = (Path(mime) / "globs2").read_text(encoding="utf-8")
        for kind, pattern in (("text/x-tavorix-edi", "*.edi"), ("text/x-clustalw-alignment", "*.aln"),
                              ("chemical/x-genbank", "*.gbk"), ("application/x-tavorix-enzymes", "*.tvr")):
            if f":{kind}:{pattern}" not in globs:
                fail(f"the MIME database does not give {pattern} the type {kind}")


def desktop_types(root):
    for line in (root / f"usr/share/applications/{APP_ID}.desktop").read_text(encoding="utf-8").splitlines():
        if line.startswith("MimeType="):
            return {kind for kind in line.split("=", 1)[1].split(";") if kind}
    return set()


def check_agreement(root, readme):
    opened = desktop_types(root)
    mime = ET.parse(root / "usr/share/mime/packages/tavorix.xml").getroot()
    described = {kind.get("type") for kind in mime.findall("m:mime-type", MIME_NS)}
    for kind in sorted(opened - described):
        fail(f"the desktop entry opens {kind}, which the package's MIME file does not describe")
    for kind in ("text/x-tavorix-edi", "text/x-tavorix-alg", "application/x-tavorix-enzymes",
                 "text/x-clustalw-alignment", "chemical/x-genbank", "chemical/x-embl-dl-nucleotide"):
        if kind not in described:
            fail(f"the MIME file does not describe {kind}")
    record = ET.parse(root / f"usr/share/metainfo/{APP_ID}.metainfo.xml").getroot()
    mediatypes = {element.text for element in record.iter("mediatype")}
    if mediatypes != opened:
        fail(f"the AppStream record provides {sorted(mediatypes)}, the desktop entry opens {sorted(opened)}")
    shown = {Path(element.text).name for element in record.iter("image")}
    wanted = set(re.findall(r"!\[[^\]]*\]\(docs/(screenshot-[^)]+\.png)\)", Path(readme).read_text(encoding="utf-8")))
    for missing in sorted(wanted - shown):
        fail(f"the AppStream record lacks the README's screenshot {missing}")
    description = record.find("description")
    if description is None or "séquences" not in "".join(description.itertext()):
        fail("the AppStream record has no French description")


def help_entries(cli, *command):
    """Command names (of the tool's help) or option flags (of a command's help)."""
    text = run(cli, *command, "--help").stdout
    if not command:
        section = text.split("Commandes:", 1)[1] if "Commandes:" in text else ""
        return re.findall(r"^  (\S+)", section, re.MULTILINE)
    flags = []
    for line in text.splitlines():
        match = re.match(r"^  (-\S+)", line)
        if match:
            flags += match.group(1).split(",")
    return flags


def rendered_manual(path):
    with tempfile.NamedTemporaryFile(suffix=".1") as page:
        page.write(gzip.decompress(path.read_bytes()))
        page.flush()
        result = run("man", "--warnings", "-E", "UTF-8", "-l", page.name,
                     env={"LC_ALL": "C.UTF-8", "MANWIDTH": "200", "PATH": "/usr/bin:/bin"})
    if result.stderr.strip():
        fail(f"{path.name} renders with warnings:\n{result.stderr}")
    return re.sub(r".\x08", "", result.stdout)


def check_manuals(root):
    cli = str(root / "usr/bin/tavorix-cli")
    manual = rendered_manual(root / "usr/share/man/man1/tavorix-cli.1.gz")
    commands = help_entries(cli)
    if not commands:
        fail("tavorix-cli --help lists no command")
    # One stretch of the manual per command, from its heading to the next.
    headings = [(m.group(1), m.start()) for m in re.finditer(r"^   (\S+)\s*$", manual, re.MULTILINE)]
    stretches = {name: manual[start:(headings[i + 1][1] if i + 1 < len(headings) else len(manual))]
                 for i, (name, start) in enumerate(headings)}
    for command in commands:
        if command not in stretches:
            fail(f"tavorix-cli(1) does not describe the command {command}")
            continue
        for flag in help_entries(cli, command):
            if flag in ("-h", "--help", "--help-all"):
                continue
            if not re.search(rf"(?<![\w-]){re.escape(flag)}(?![\w-])", stretches[command]):
                fail(f"tavorix-cli(1) does not name the option {flag} of {command}")
    workbench = rendered_manual(root / "usr/share/man/man1/tavorix.1.gz")
    for pattern in ("*.edi", "*.alg", "*.aln", "*.gb", "*.embl", "*.pdb"):
        if pattern not in workbench:
            fail(f"tavorix(1) does not name the files {pattern} it opens")


def check_lintian(deb):
    result = run("lintian", "--fail-on", "error", "--display-info", deb)
    print("lintian:\n" + (result.stdout.strip() or "(nothing to say)"))
    if result.returncode != 0 or re.search(r"^E: ", result.stdout, re.MULTILINE):
        fail("lintian finds errors:\n" + result.stdout + result.stderr)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    deb, readme = sys.argv[1:]
    if not Path(deb).is_file():
        sys.exit(f"no package {deb}: the package_build test makes it")
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        if run("dpkg-deb", "-x", deb, folder).returncode != 0:
            sys.exit(f"dpkg-deb cannot unpack {deb}")
        check_fields(deb, root)
        check_files(deb, root)
        check_validators(root)
        check_agreement(root, readme)
        check_manuals(root)
    check_lintian(deb)
    print(f"{deb}: {'all checks passed' if not failures else f'{len(failures)} problems'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
