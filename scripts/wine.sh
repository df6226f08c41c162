# shellcheck shell=bash
# Debian's wine for the scripts that run the Windows build: sourced. Its loader and server are not
# on PATH.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# Wine in a prefix of its own at FOLDER: 64-bit, quiet, without prompts to install .NET or a
# browser engine, which nothing here needs, and with arguments and environment turned into UTF-16
# through a UTF-8 locale.
use_wine_prefix() { # FOLDER
  export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
}

stop_wine() { "$wineserver" -k 2>/dev/null || true; }
