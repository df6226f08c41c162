#!/usr/bin/env bash
# Builds Kalvor in Release and takes the pictures of its windows under a virtual X server:
# docs/kalvor-main.png (a file and its encryption), docs/kalvor-main-id.png (the same in
# Indonesian) and docs/kalvor-key.png (the key dialog).
set -euo pipefail
exec bash "$(dirname "$0")/screenshots-common.sh" kalvor build-screenshots 1024x768x24
