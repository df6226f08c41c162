#!/usr/bin/env bash
# Builds TAVLO in Release and takes the pictures of its windows under a virtual X server:
# docs/tavlo-main.png (a signed document open), docs/tavlo-keys.png (the key generation window
# with a key), docs/tavlo-verdict.png (a verification's verdict), docs/tavlo-road.png (Tampilkan
# Jalan after it) and docs/tavlo-large.png (a document of more than 1 MiB, read-only in pages); and
# docs/tavlo-worksheet.png, the first printed page of a worksheet.
set -euo pipefail
exec bash "$(dirname "$0")/screenshots-common.sh" tavlo build-screenshots-tavlo 1280x800x24
