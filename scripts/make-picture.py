#!/usr/bin/env python3
"""Writes a plain picture as raw RGB bytes (three bytes a pixel, rows top to bottom) for the
code-book lesson: a white ground with a few large shapes of flat colour, whose outline survives
encryption in code-book mode. Usage: make-picture.py OUTPUT [WIDTH HEIGHT]"""

import sys


def colour_at(x, y, width, height):
    cx, cy, r = width * 0.32, height * 0.5, height * 0.32
    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
        return (0, 55, 111)  # a navy disc
    if width * 0.58 <= x <= width * 0.9 and height * 0.2 <= y <= height * 0.8:
        # a key's head and shaft: a red frame with a white hole
        hole = width * 0.66 <= x <= width * 0.82 and height * 0.35 <= y <= height * 0.65
        return (255, 255, 255) if hole else (200, 30, 40)
    if height * 0.86 <= y <= height * 0.92 and width * 0.1 <= x <= width * 0.9:
        return (40, 40, 40)  # a dark bar
    return (255, 255, 255)


def main():
    output = sys.argv[1]
    width = int(sys.argv[2]) if len(sys.argv) > 2 else 240
    height = int(sys.argv[3]) if len(sys.argv) > 3 else 160
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixels += bytes(colour_at(x, y, width, height))
    with open(output, "wb") as file:
        file.write(pixels)


if __name__ == "__main__":
    main()
