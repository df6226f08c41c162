#!/usr/bin/env bash
# Builds TAVLO in Release and takes the pictures of its windows under a virtual X server:
# docs/tavlo-main.png (a signed document open), docs/tavlo-keys.png (the key generation window
# with a key) and docs/tavlo-verdict.png (a verification's verdict).
set -euo pipefail
exec bash "$(dirname "$0")/screenshots-common.sh" tavlo build-screenshots-tavlo 1280x800x24
