#!/usr/bin/env python3
"""Makes the fuzzers' seeds and dictionary from documents. The format of a seed is in harness.h."""
import argparse
import collections
import hashlib
import pathlib
import re
import zipfile
import zlib
from xml.etree import ElementTree
from xml.sax.saxutils import escape

LUM = pathlib.Path(__file__).resolve().parent.parent / "src/platform/lum"
MOST_RAW_BYTES = 24_000
COMPOUND_FILE = bytes.fromhex("D0CF11E0A1B11AE1")
TOOLBARS = b"\x12\x00\x00\x07"  # the start of a command-bar part
MOST_BODY_BYTES = 5_000
MOST_PART_BYTES = 2_500
MOST_CHILDREN = 6
SEEDS_PER_PART = 4
FIRST_SHAPE_TARGET = 3  # harness.h
DRAWINGML = "http://schemas.openxmlformats.org/drawingml/2006/main"

PREFIXES = {uri: prefix for prefix, *uris in re.findall(
    r'NAMESPACE\((\w+), "(.*)", "(.*)"\)', (LUM / "xml/namespaces.inc").read_text()) for uri in uris if uri}
PARTS = {  # by root element
    "w:document": "body", "w:styles": "styles", "w:numbering": "numbering", "w:settings": "settings",
    "w:footnotes": "footnotes", "w:endnotes": "endnotes", "w:comments": "comments", "w:hdr": "header",
    "w:ftr": "footer", "w:fonts": "fontTable", "a:theme": "theme", "w:glossaryDocument": "glossary",
    "orv:data": "item", "ds:datastoreItem": "itemProps", "app:Properties": "app",
    "cp:coreProperties": "core", "custom:Properties": "custom", "c:chartSpace": "chart",
    "dgm:dataModel": "diagramData", "dgm:layoutDef": "diagramLayout", "dgm:styleDef": "diagramQuickStyle",
    "dgm:colorsDef": "diagramColors", "inkml:ink": "ink", "ax:ocx": "activeX", "wne:tcg": "customizations"}
DRAWING_PARTS = ("chart", "diagramData", "diagramLayout", "diagramQuickStyle", "diagramColors", "ink")
BINARY_PARTS = {  # by the folder of the part and its first bytes
    ("word/activeX/", COMPOUND_FILE): "activeXBinary", ("word/embeddings/", COMPOUND_FILE): "oleObject",
    ("word/", TOOLBARS): "toolbars", ("word/vbaProject", COMPOUND_FILE): "vbaProject"}
MOST_BINARY_BYTES = 12_000
WHOLE_ROOTS = ("activeX",)  # whose root's attributes are all there is
REFERRED = ("styles", "numbering", "footnotes", "endnotes", "comments", "header", *DRAWING_PARTS, "activeX",
            *BINARY_PARTS.values(), "customizations")
RELATIONSHIP_IDS = {  # by element, or by element and attribute
    "w:headerReference": "header", "w:footerReference": "footer", "w:altChunk": "chunk",
    "w:hyperlink": "link", "a:hlinkClick": "link", "w:attachedTemplate": "link", "c:chart": "chart",
    ("dgm:relIds", "r:dm"): "diagramData", ("dgm:relIds", "r:lo"): "diagramLayout",
    ("dgm:relIds", "r:qs"): "diagramQuickStyle", ("dgm:relIds", "r:cs"): "diagramColors",
    "w14:contentPart": "ink", "w:control": "activeX", "ax:ocx": "activeXBinary", "o:OLEObject": "oleObject",
    "wne:toolbarData": "toolbars"}


def prefixed(name):
    """None for a name in a namespace that the filter does not know."""
    if not name.startswith("{"):
        return name
    uri, local = name[1:].split("}")
    return f"{PREFIXES[uri]}:{local}" if uri in PREFIXES else None


def write(element):
    """The element as XML, without the repetition that would only slow the fuzzer down."""
    name = prefixed(element.tag)
    if not name:
        return ""
    attributes = ""
    for key, value in element.items():
        if (key := prefixed(key)) and ":rsid" not in key:
            if key.startswith("r:"):
                value = "link" if key == "r:link" else RELATIONSHIP_IDS.get(
                    (name, key), RELATIONSHIP_IDS.get(name, "image"))
            attributes += f' {key}="{escape(value[:80], {chr(34): "&quot;"})}"'
    content, seen = escape((element.text or "").strip()[:40]), collections.Counter()
    for child in element:  # children of the same name repeat only if they hold other elements
        kind = (child.tag, frozenset(inner.tag for inner in child.iter()))
        seen[kind] += 1
        if seen[kind] <= MOST_CHILDREN:
            content += write(child)
    return f"<{name}{attributes}>{content}</{name}>" if content else f"<{name}{attributes}/>"


def pieces(root, most):
    """The root's children, in runs of about `most` bytes."""
    runs = [""]
    for child in root:
        for block in map(write, child if prefixed(child.tag) == "w:body" else [child]):
            if runs[-1] and len(runs[-1]) + len(block) > most:
                runs.append("")
            runs[-1] += block if len(block) < 4 * most else ""
    return runs


def drawing_parts(content):
    """The charts, diagrams and ink among the parts, each as the content of its root."""
    return {part: "".join(map(write, root)) for name, root in content.items()
            if (part := PARTS.get(name)) in DRAWING_PARTS}


def binary_part(name, member):
    """The kind of part that a part of binary records is, if it is one."""
    if len(member) <= MOST_BINARY_BYTES and b"\n#" not in member:
        return next((part for (folder, start), part in BINARY_PARTS.items()
                     if name.startswith(folder) and member.startswith(start)), None)
    return None


def as_seed(options, chosen):
    """A seed in the format of harness.h, of parts that are XML or bytes."""
    return options.encode() + b"".join(
        b"\n#" + name.encode() + b"\n" + (part if isinstance(part, bytes) else part.encode())
        for name, part in chosen.items())


def drawing_seeds(roots):
    """The seed of a package that holds only a drawing, if it is one."""
    content = {prefixed(root.tag): root for root in roots}
    if "a:graphic" in content:
        chosen = {"drawing": "".join(map(write, content["a:graphic"]))}
        if "orv:data" in content:
            chosen["item"] = "".join(map(write, content["orv:data"]))
        yield "01000000 0 1 0 3010000D", chosen | drawing_parts(content)
    elif "a:downRevStg" in content and "e2oholder" in content:
        storage = write(content["a:downRevStg"]).replace("<a:downRevStg", f'<a:downRevStg xmlns:a="{DRAWINGML}"', 1)
        chosen = {"downrev": storage, "drawing": "".join(map(write, content["e2oholder"]))}
        yield f"00000800 -1 {FIRST_SHAPE_TARGET} 0 20100022", chosen | drawing_parts(content)


def seeds(path):
    parts = {}
    roots = []
    with zipfile.ZipFile(path) as package:
        for name in sorted(package.namelist(), key=lambda name: "glossary" in name):
            member = package.read(name)
            root = ElementTree.fromstring(member) if name.endswith(".xml") else None
            roots += [root] if root is not None else []
            part = PARTS.get(prefixed(root.tag)) if root is not None else binary_part(name, member)
            if part and root is None:
                parts.setdefault(part, [member])
            elif part in WHOLE_ROOTS:
                parts.setdefault(part, [write(root)])
            elif part:
                parts.setdefault(part, pieces(root, MOST_BODY_BYTES if part == "body" else MOST_PART_BYTES))
    for options, chosen in drawing_seeds(roots):
        yield as_seed(options, chosen)

    is_small = all(len(runs) == 1 for runs in parts.values())
    for part, runs in parts.items():
        for run in runs[:SEEDS_PER_PART * (4 if part == "body" else 1)]:
            chosen = {"body": "<w:p/>", part: run}
            if part == "body":
                chosen |= {name: first for name, (first, *_) in parts.items()
                           if name != "body" and (name in REFERRED or is_small)}
                chosen |= {"chunk": "<w:p/>"} if "w:altChunk" in run else {}
            elif part == "itemProps":
                chosen["item"] = parts.get("item", ["<item/>"])[0]
            yield as_seed("00000000 -1 0", chosen)


def dictionary():
    """Every name in the token list, and every word that a reader compares a value with."""
    words = set(re.findall(r"TOKEN\(\w+, (\w+)\)", (LUM / "xml/tokens.inc").read_text()))
    for source in [*LUM.rglob("*.cpp"), *LUM.rglob("*.h"), *(LUM / "../../content").rglob("*.cpp")]:
        words.update(re.findall(r'"([\w-]{1,24})"', source.read_text(), re.ASCII))
    return "".join(f'"{word}"\n' for word in sorted(words))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("folders", nargs="+", type=pathlib.Path, help="searched for documents")
    options = parser.parse_args()

    def keep(fuzzer, seed):
        (options.out / fuzzer).mkdir(parents=True, exist_ok=True)
        (options.out / fuzzer / hashlib.sha1(seed).hexdigest()).write_bytes(seed)

    for path in (path for folder in options.folders for path in folder.rglob("*.do[ct][xm]")):
        if path.stat().st_size <= MOST_RAW_BYTES:
            keep("raw", path.read_bytes())
            if path.read_bytes().startswith(COMPOUND_FILE):
                keep("storage", path.read_bytes())
        try:
            with zipfile.ZipFile(path) as package:
                for name in package.namelist():
                    if (member := package.read(name)).startswith(COMPOUND_FILE) and len(member) <= MOST_RAW_BYTES:
                        keep("storage", member)
                    if member.startswith(TOOLBARS) and len(member) <= MOST_RAW_BYTES:
                        keep("toolbars", member)
        except (zipfile.BadZipFile, zlib.error, OSError, RuntimeError):
            pass
        try:
            for seed in seeds(path):
                keep("parts", seed)
        except (zipfile.BadZipFile, zlib.error, ElementTree.ParseError, RecursionError):
            pass  # damaged or encrypted: a seed for the raw fuzzer alone
    for path in (path for folder in options.folders for path in folder.rglob("*.vba")):
        keep("vba", path.read_bytes())  # the tests' macros, in the format of harness.h
    for path in (path for folder in options.folders for path in folder.rglob("*.bin")):
        if path.read_bytes().startswith(TOOLBARS):
            keep("toolbars", path.read_bytes())
    (options.out / "dictionary").write_text(dictionary())


if __name__ == "__main__":
    main()
