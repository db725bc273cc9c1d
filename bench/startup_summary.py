#!/usr/bin/env python3
"""Summary of bench/startup.sh: reads the timer's startup.tsv and prints, per
program, the median time to the shown dialog and peak working set, and the
per-round ratios against the baseline and against the baseline with template
102, each as a median with a distribution-free 95 % interval and the
quartiles. Ratios are taken within a round (the programs take turns), so load
on the machine that lasts longer than a round falls on both sides alike."""
import math
import statistics
import sys

PROGRAMS = (("HalvoOptions", "Halvo Options"), ("baseline", "Baseline"), ("baseline with template 102", "Options"),
            ("HalvoOptions, stand-in pad", "Halvo Options#pad"))


def median_interval(values):
    """Median, and the order statistics x(k), x(n+1-k) with P(Binomial(n, 1/2) < k) <= 2.5 %."""
    values = sorted(values)
    n = len(values)
    k, below = 0, 0.0
    while k < n // 2 and below + math.comb(n, k) / 2 ** n <= 0.025:
        below += math.comb(n, k) / 2 ** n
        k += 1
    low, high = (values[k - 1], values[n - k]) if k else (values[0], values[-1])
    return statistics.median(values), low, high


def describe(values, digits=3):
    med, low, high = median_interval(values)
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [med, med, med]
    return (f"median {med:.{digits}f} (95 % interval {low:.{digits}f} to {high:.{digits}f}; "
            f"quartiles {q[0]:.{digits}f} to {q[2]:.{digits}f})")


def main():
    rounds = {}
    for line in open(sys.argv[1]):
        f = line.rstrip("\n").split("\t")
        rounds.setdefault(int(f[1]), {})[f[0]] = f
    complete = [r for r in rounds.values() if all(caption in r for _, caption in PROGRAMS)]
    print(f"rounds: {len(complete)}, the {len(PROGRAMS)} programs taking turns in each")
    for label, column, scale, unit in (("shown after", 2, 1.0, "ms"), ("peak working set", 4, 1 / 2**20, "MiB")):
        for name, caption in PROGRAMS:
            value = statistics.median(float(r[caption][column]) * scale for r in complete)
            print(f"{label:17} {name:27} {value:8.2f} {unit}")
        for name, caption in PROGRAMS[:1] + PROGRAMS[2:]:
            for ref_name, ref in (("baseline", "Baseline"), ("template baseline", "Options")):
                if ref == caption:
                    continue
                ratios = [float(r[caption][column]) / float(r[ref][column]) for r in complete]
                print(f"  {name} / {ref_name}: {describe(ratios)}")

    # Adapter change: our rebuild, the template baseline's rebuild to the same
    # entry count and to an empty list, each the same WM_COMMAND round trip.
    with_messages = [r for r in complete if len(r["Halvo Options"]) > 7 and len(r["Options"]) > 7]
    if not with_messages:
        return
    ours = [float(r["Halvo Options"][5]) for r in with_messages]
    rebuild = [float(r["Options"][5]) for r in with_messages]
    empty = [float(r["Options"][7]) for r in with_messages]
    null = [float(r["Halvo Options"][6]) for r in with_messages]
    print("adapter change (CBN_SELCHANGE of the adapter list, us per message):")
    print(f"  HalvoOptions, rebuilding from Direct3D:           {describe(ours, 1)}")
    print(f"  reference: same round trip, same list rebuilt:     {describe(rebuild, 1)}")
    print(f"  reference: same round trip, empty list rebuilt:    {describe(empty, 1)}")
    print(f"  WM_NULL round trip to HalvoOptions:                {describe(null, 1)}")
    print(f"  HalvoOptions / same-list reference:  {describe([a / b for a, b in zip(ours, rebuild)], 2)}")
    print(f"  HalvoOptions - same-list reference:  {describe([a - b for a, b in zip(ours, rebuild)], 1)} us")
    print(f"  HalvoOptions / empty-list reference: {describe([a / b for a, b in zip(ours, empty)], 2)}")


main()
