#!/usr/bin/env bash
# Builds Kalvor in Release and takes the pictures of its windows under a virtual X server:
# docs/kalvor-main.png (a file and its encryption), docs/kalvor-key.png (the key dialog) and
# docs/kalvor-road.png (Show the Road after the encryption); and docs/kalvor-worksheet.png, the
# first printed page of a worksheet.
set -euo pipefail
exec bash "$(dirname "$0")/screenshots-common.sh" kalvor build-screenshots 1024x768x24
