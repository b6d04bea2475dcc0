"""Fails when a source file of the suite includes across a line it must not
cross. Tests may reach further: they link what they check, so tests/ folders
are not looked at.

Usage: check-layering.py SOURCE_ROOT QT_WIDGETS_HEADER_FOLDER
"""

import pathlib
import re
import sys

SUITE_FOLDERS = ("velto/", "framework/", "quorvin/", "talvenor/", "delvo3/", "plugins/",
                 "rorudoz/", "komvell/", "data/", "tools/")
WIDGET_LIBRARIES = ("platform/ui/", "quorvin/")
PROGRAM_SHELLS = ("talvenor/shell/", "delvo3/ui/", "rorudoz/ui/")
PROGRAMS = ("talvenor/", "delvo3/", "rorudoz/", "komvell/")

# Model code runs without a display: the libraries of the data, the document
# and the readers. VeltoLib's windows live apart in velto/ui/, the templates' in ui/.
MODEL_CODE = re.compile(
    r"^(velto/(?!ui/)|framework/|talvenor/document/|delvo3/model/|delvo3/description/|rorudoz/model/"
    r"|talvenor/shell/(definities_lader|loader_query)"
    r"|plugins/templates/(common/(?!ui/)|las/|xml/|gef/(gef_|sondering_lezer)"
    r"|tarvik-[a-z]+/tarvik_(?!sbb5_plugin|sondering_plugin)))")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def rules(widget_headers):
    def suite(header, quoted):
        return quoted and header.startswith(SUITE_FOLDERS)

    def widgets(header, quoted):
        if quoted:
            return header.startswith(WIDGET_LIBRARIES)
        return header.split("/")[0] == "QtWidgets" or header in widget_headers

    return [
        (lambda path: path.startswith("platform/"), suite,
         "the platform layer includes nothing of the suite"),
        (lambda path: MODEL_CODE.match(path), widgets,
         "model code includes no Qt Widgets header"),
        (lambda path: path.startswith("talvenor/document/"),
         lambda header, quoted: quoted and header.startswith(
             ("talvenor/shell/", "talvenor/dialogs/", "talvenor/views/")),
         "the profile document model includes nothing of the shell, dialogs or views"),
        (lambda path: path.startswith("plugins/"),
         lambda header, quoted: quoted and header.startswith(PROGRAM_SHELLS),
         "plug-ins include nothing of the programs' shells"),
        (lambda path: path.startswith(PROGRAMS),
         lambda header, quoted: quoted and header.startswith("plugins/"),
         "programs include nothing of the plug-ins: what both need lives in the framework"),
        (lambda path: path.startswith("komvell/"),
         lambda header, quoted: quoted and header.startswith("delvo3/"),
         "Komvell includes nothing of Delvo3"),
    ]


def sources(root):
    for folder in ("platform/",) + SUITE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and "/tests/" not in "/" + relative:
                yield relative, path


def main():
    root = pathlib.Path(sys.argv[1])
    widget_headers = {entry.name for entry in pathlib.Path(sys.argv[2]).iterdir()}
    checks = rules(widget_headers)
    breaks = []
    for relative, path in sources(root):
        applying = [(forbids, reason) for applies, forbids, reason in checks if applies(relative)]
        if not applying:
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, header = match.group(1) == '"', match.group(2)
            for forbids, reason in applying:
                if forbids(header, quoted):
                    breaks.append(f"{relative}:{number}: includes {header}: {reason}")
    for line in breaks:
        print(line)
    print(f"{len(breaks)} include(s) across the layers")
    return 1 if breaks else 0


if __name__ == "__main__":
    sys.exit(main())
