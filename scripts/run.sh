#!/bin/sh
# Installs what is missing, builds, makes a sample question bank when the user
# has none (an existing bank is never touched) and starts the program.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build/bin/qbank --sample --if-missing
exec build/bin/quillfen
