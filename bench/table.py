"""The benchmark table: each figure as median (min–max) over its runs, each comparison as a
ratio of runs paired one to one, against its goal."""

import statistics


def median_range(values):
    return statistics.median(values), min(values), max(values)


def fmt(values, digits=1):
    m, lo, hi = median_range(values)
    return f"{m:.{digits}f} ({lo:.{digits}f}\u2013{hi:.{digits}f})"


class Table:
    def __init__(self):
        self.lines = []

    def heading(self, text):
        self.lines.append("")
        self.lines.append(text)

    def figure(self, name, values, digits=1):
        count = f"  {len(values)} run{'s' if len(values) != 1 else ''}"
        self.lines.append(f"  {name:<44}{fmt(values, digits):>28}{count}")

    def row(self, name, text):
        self.lines.append(f"  {name:<44}{text:>28}")

    def ratio(self, text, value, goal=None, lower_is_better=True):
        verdict = ""
        if goal is not None:
            met = value <= goal if lower_is_better else value >= goal
            verdict = f"  (goal \u2264 {goal:.2f}: {'met' if met else 'MISSED'})"
        self.lines.append(f"{text}: {value:.2f}{verdict}")

    def note(self, text):
        self.lines.append(text)

    def print(self):
        print("\n".join(self.lines).lstrip("\n"))


def paired_ratio(values, baselines):
    """Median of each run's figure over its own baseline's, run by run."""
    return statistics.median(x / y for x, y in zip(values, baselines))
