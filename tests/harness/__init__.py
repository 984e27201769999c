"""Drives the program under test in a real window on a private X display."""
