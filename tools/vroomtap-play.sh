#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Vroomtap in its play directory under the user's data home.
#   vroomtap-play.sh PROGRAM
# The program prepares the play directory from the data installed with it (the help,
# Roadguide.hlp and Roadguide.en.hlp, afresh every time; each .dat file, the word lists and
# roma.dat, only while it is missing, as a list the user edited is theirs) and plays there,
# whichever directory this was started from.
set -euo pipefail
program=$1

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Vroomtap needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi

exec "$program" --play-directory
