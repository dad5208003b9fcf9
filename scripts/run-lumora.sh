#!/usr/bin/env bash
# Starts Lumora on the sample library of a build folder.
set -euo pipefail
build=$(readlink -f "${1:-build}")
exec "$build/bin/Lumora"
