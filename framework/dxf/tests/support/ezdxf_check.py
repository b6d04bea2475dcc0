"""Reads a DXF file with ezdxf in strict mode, audits it and compares the
entity counts of the model space with KIND=COUNT arguments.

Exit codes: 0 fine, 2 unreadable, 3 audit errors, 4 counts differ."""
import sys

import ezdxf
from ezdxf.lldxf.const import DXFStructureError


def main():
    path = sys.argv[1]
    try:
        doc = ezdxf.readfile(path)
    except (IOError, DXFStructureError) as error:
        print(f"ezdxf cannot read {path}: {error}")
        return 2
    auditor = doc.audit()
    if auditor.has_errors:
        for error in auditor.errors:
            print("audit:", error.message)
        return 3
    counts = {}
    for entity in doc.modelspace():
        counts[entity.dxftype()] = counts.get(entity.dxftype(), 0) + 1
    for argument in sys.argv[2:]:
        kind, count = argument.split("=")
        if counts.get(kind, 0) != int(count):
            print(f"{kind}: expected {count}, ezdxf found {counts.get(kind, 0)}; all: {counts}")
            return 4
    return 0


sys.exit(main())
