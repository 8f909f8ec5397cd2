#!/usr/bin/env python3
"""Seeds for the fuzz corpus from a save file the game wrote.

    tools/fuzz_seeds.py DATA_DIR/quillmere.sqlite3 SLOT OUT_NAME [--no-pic]

Writes fuzz/corpus/snapshot/OUT_NAME (every field of store vkt3_SLOT as one
CBOR object, the input the snapshot target reads) and, for a handful of the
slot's and the profile's fields, their stored bytes as they are to
fuzz/corpus/store_value/OUT_NAME-<store>-<field>. --no-pic leaves out the
slot's thumbnail (a JPEG the fuzzer would spend most of its mutations on).
"""
import os
import sqlite3
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Stored values of every kind: counts, floats, texts, lists, nested lists, photos.
VALUE_FIELDS = ["ID", "time_s", "m_zt", "i_name", "i_re", "d", "plot_done", "power", "p", "pic", "knowName", "verson"]


def cbor_head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
        if n < 1 << (8 * size):
            return bytes([major << 5 | info]) + n.to_bytes(size, "big")
    raise ValueError(n)


def cbor_text(s):
    b = s.encode("utf-8")
    return cbor_head(3, len(b)) + b


def main():
    db_path, slot, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    no_pic = "--no-pic" in sys.argv[4:]
    db = sqlite3.connect(db_path)
    rows = db.execute("SELECT field, value FROM store_fields WHERE store = ? ORDER BY field", (f"vkt3_{slot}",)).fetchall()
    if no_pic:
        rows = [(f, v) for f, v in rows if f != "pic"]
    if not rows:
        sys.exit(f"store vkt3_{slot} is empty in {db_path}")
    # A CBOR map's entries are key and value items; the stored values are items already.
    snap = cbor_head(5, len(rows)) + b"".join(cbor_text(f) + bytes(v) for f, v in rows)
    out = os.path.join(ROOT, "fuzz", "corpus", "snapshot", name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(snap)
    vdir = os.path.join(ROOT, "fuzz", "corpus", "store_value")
    os.makedirs(vdir, exist_ok=True)
    for store in (f"vkt3_{slot}", "vkt3_0"):
        for field, value in db.execute("SELECT field, value FROM store_fields WHERE store = ?", (store,)):
            if field in VALUE_FIELDS:
                safe = "".join(c if c.isascii() and c.isalnum() else "_" for c in field)
                with open(os.path.join(vdir, f"{name}-{store}-{safe}"), "wb") as f:
                    f.write(bytes(value))
    print(f"{out}: {len(rows)} fields, {len(snap)} bytes")


if __name__ == "__main__":
    main()
