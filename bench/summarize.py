#!/usr/bin/env python3
"""Turns the Google Benchmark JSON files of bench/run.sh into the tables of
docs/PERFORMANCE.md (markdown on standard output) and the data file of the
configuration scaling plot. Every figure is the fastest of the repetitions:
other work on the machine only ever adds time."""
import json
import math
import os
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(folder):
    runs, context = {}, None
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name)) as f:
            data = json.load(f)
        context = context or data["context"]
        for b in data["benchmarks"]:
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            key = b["run_name"].replace("/manual_time", "")
            scale = UNIT_NS[b["time_unit"]]
            best = runs.setdefault(key, dict(b, real_ns=float("inf"), cpu_ns=float("inf"), bytes_per_second=0.0))
            best["real_ns"] = min(best["real_ns"], b["real_time"] * scale)
            best["cpu_ns"] = min(best["cpu_ns"], b["cpu_time"] * scale)
            best["bytes_per_second"] = max(best["bytes_per_second"], b.get("bytes_per_second", 0.0))
    return runs, context


def exponent(points):
    """k of time ~ size^k, least squares over log-log points."""
    xs = [math.log2(x) for x, _ in points]
    ys = [math.log2(y) for _, y in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def fmt_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}" if ns / scale < 100 else f"{ns / scale:.0f} {unit}"
    return f"{ns:.3g} ns"


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    out += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(out) + "\n"


def config_tables(runs, folder):
    labels = [k.split("/", 2)[2] for k in runs if k.startswith("config/dialog/")]
    def size(label):
        return runs["config/dialog/" + label]["file_bytes"]
    labels.sort(key=size)
    ops = ["load", "reads", "writes", "save", "dialog"]
    print("### Configuration file: cost per operation (wall time; CPU time in brackets)\n")
    rows = []
    for label in labels:
        row = [label]
        for op in ops:
            r = runs[f"config/{op}/{label}"]
            row.append(f"{fmt_time(r['real_ns'])} ({fmt_time(r['cpu_ns'])})")
        for floor in ("read", "copy"):
            r = runs[f"floor/{floor}/{label}"]
            row.append(f"{fmt_time(r['real_ns'])} ({fmt_time(r['cpu_ns'])})")
        rows.append(row)
    print(table(["file"] + ops + ["floor: read", "floor: copy"], rows))

    print("### Configuration file: ratios against the floors\n")
    rows = []
    for label in labels:
        d, c = runs[f"config/dialog/{label}"], runs[f"floor/copy/{label}"]
        l, r = runs[f"config/load/{label}"], runs[f"floor/read/{label}"]
        rows.append([label, f"{d['real_ns'] / c['real_ns']:.2f}", f"{d['cpu_ns'] / c['cpu_ns']:.2f}",
                     f"{l['real_ns'] / r['real_ns']:.2f}"])
    print(table(["file", "dialog / copy (wall)", "dialog / copy (CPU)", "load / read"], rows))

    print("### Configuration file: growth per doubling of the file size (wall time; k of time ~ size^k)\n")
    rows = []
    generated = [l for l in labels if not l.startswith("game.cfg")]
    for before, after in zip(generated, generated[1:]):
        row = [f"{before} → {after}"]
        for op in ops + ["floor/copy"]:
            key = op if "/" in op else f"config/{op}"
            row.append(f"{runs[f'{key}/{after}']['real_ns'] / runs[f'{key}/{before}']['real_ns']:.2f}")
        rows.append(row)
    row = ["fitted over all sizes: 2^k"]
    for op in ops + ["floor/copy"]:
        key = op if "/" in op else f"config/{op}"
        k = exponent([(size(l), runs[f"{key}/{l}"]["real_ns"]) for l in generated])
        row.append(f"{2 ** k:.2f} (k = {k:.2f})")
    rows.append(row)
    print(table(["sizes"] + ops + ["floor: copy"], rows))

    with open(os.path.join(folder, "config-scaling.dat"), "w") as f:
        f.write("# bytes " + " ".join(ops) + " floor_read floor_copy (milliseconds)\n")
        for label in generated:
            values = [runs[f"config/{op}/{label}"]["real_ns"] for op in ops]
            values += [runs[f"floor/{x}/{label}"]["real_ns"] for x in ("read", "copy")]
            f.write(f"{size(label):.0f} " + " ".join(f"{v / 1e6:.6f}" for v in values) + "\n")


def language_table(runs):
    print("### Language list\n")
    rows = []
    for n in ("2", "10000"):
        r, f = runs[f"languages/read/{n}"], runs[f"floor/read/languages/{n}"]
        rows.append([n, fmt_time(r["real_ns"]), fmt_time(f["real_ns"]), f"{r['real_ns'] / f['real_ns']:.1f}"])
    print(table(["languages", "read the list", "floor: read", "ratio"], rows))


def per_item_table(runs, title, prefix, ops, sizes):
    print(f"### {title}: time per element\n")
    rows = []
    for n in sizes:
        row = [n]
        for op in ops:
            r = runs.get(f"{prefix}/{op}/{n}")
            row.append(fmt_time(r["real_ns"] / int(n)) if r else "")
        rows.append(row)
    print(table(["elements"] + ops, rows))


def string_table(runs):
    print("### Strings: time per operation\n")
    rows = [[k, fmt_time(r["real_ns"])] for k, r in sorted(runs.items()) if k.split("/")[0] in ("string", "wstring")]
    print(table(["operation", "time"], rows))


def rate(r):
    return r["bytes_per_second"] / 1e9


def runlength_table(runs):
    print("### Run-length coding of 64 MiB (GB/s = 10^9 bytes per second)\n")
    rows = []
    for kind, name in (("0", "mixed game-like data"), ("1", "long runs")):
        c, d = runs[f"runlength/compress/{kind}"], runs[f"runlength/decompress/{kind}"]
        m, mf = runs[f"memcpy/{kind}"], runs[f"memcpy/fresh_buffer/{kind}"]
        rows.append([name, f"{rate(c):.2f}", f"{rate(d):.2f}", f"{rate(m):.2f}", f"{rate(mf):.2f}",
                     f"{rate(c) / rate(m):.2f} / {rate(d) / rate(m):.2f}",
                     f"{rate(c) / rate(mf):.2f} / {rate(d) / rate(mf):.2f}", f"{c['ratio']:.3f}"])
    print(table(["input", "compress GB/s", "decompress GB/s", "memcpy GB/s", "memcpy, fresh buffer GB/s",
                 "ratio to memcpy (c / d)", "ratio to fresh memcpy (c / d)", "packed / input"], rows))


def paired_runlength_table(runs):
    print("### Run-length decompression / a copy into a fresh buffer, paired rounds\n")
    rows = []
    for kind, name in (("0", "mixed game-like data"), ("1", "long runs")):
        r = next((v for k, v in runs.items() if k.startswith(f"runlength/paired_decompress/{kind}/")), None)
        if not r:
            continue
        row = [name, f"{r['rounds']:.0f}"]
        for clock in ("cpu", "wall"):
            c = lambda key: r[f"{clock}_speed_ratio_{key}"]
            row.append(f"{c('median'):.3f} ({c('low95'):.3f} to {c('high95'):.3f}; {c('min'):.2f} to {c('max'):.2f})")
        rows.append(row)
    print(table(["input", "rounds", "CPU time: median (95 % interval; extremes)",
                 "wall time: median (95 % interval; extremes)"], rows))


def lzma_table(runs):
    print("### LZMA: ours against liblzma's .lzma coder (what xz --format=lzma runs)\n")
    rows = []
    for i, name in (("2", "normal"), ("3", "fast"), ("4", "best")):
        oc, xc = runs[f"compress/ours/{i}"], runs[f"compress/xz/{i}"]
        od, xd = runs[f"decompress/ours/{i}"], runs[f"decompress/xz/{i}"]
        rows.append([f"{i} ({name})", f"{oc['packed']:.0f} / {xc['packed']:.0f}",
                     f"{oc['packed'] / xc['packed']:.4f}",
                     f"{oc['bytes_per_second'] / 2**20:.1f} / {xc['bytes_per_second'] / 2**20:.1f}",
                     f"{oc['bytes_per_second'] / xc['bytes_per_second']:.2f}",
                     f"{od['bytes_per_second'] / 2**20:.1f} / {xd['bytes_per_second'] / 2**20:.1f}",
                     f"{od['bytes_per_second'] / xd['bytes_per_second']:.2f}"])
    print(table(["id", "packed bytes (ours / xz)", "size ratio", "compress MiB/s (ours / xz)", "speed ratio",
                 "decompress MiB/s (ours / xz)", "speed ratio"], rows))


def paired_table(runs):
    print("### LZMA compression speed, ours / liblzma, paired rounds\n")
    rows = []
    for i, name in (("2", "normal"), ("3", "fast"), ("4", "best")):
        r = next((v for k, v in runs.items() if k.startswith(f"compress/paired/{i}/")), None)
        if not r:
            continue
        row = [f"{i} ({name})", f"{r['rounds']:.0f}"]
        for clock in ("cpu", "wall"):
            c = lambda key: r[f"{clock}_speed_ratio_{key}"]
            row.append(f"{c('median'):.3f} ({c('low95'):.3f} to {c('high95'):.3f}; {c('min'):.2f} to {c('max'):.2f})")
        row.append(f"{r['fastest_speed_ratio']:.3f} ({r['ours_fastest_ms']:.0f} / {r['xz_fastest_ms']:.0f} ms)")
        rows.append(row)
    print(table(["id", "rounds", "CPU time: median (95 % interval; extremes)",
                 "wall time: median (95 % interval; extremes)", "fastest rounds (ours / xz CPU time)"], rows))


def main():
    folder = sys.argv[1]
    runs, context = load(folder)
    print(f"Host {context['host_name']}, {context['num_cpus']} CPUs at {context['mhz_per_cpu']} MHz, "
          f"run {context['date']}.\n")
    config_tables(runs, folder)
    language_table(runs)
    per_item_table(runs, "DynaMem", "dynamem", ["new", "delete", "get", "sort"],
                   ["1000", "10000", "100000", "1000000"])
    per_item_table(runs, "SearchTree", "searchtree", ["insert", "find"], ["100", "1000", "10000", "100000"])
    string_table(runs)
    runlength_table(runs)
    paired_runlength_table(runs)
    lzma_table(runs)
    paired_table(runs)


main()
