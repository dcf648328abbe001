#!/bin/sh
# Installs what building, running and testing the program needs on Debian 12.
set -eu
# libssl-dev: the key derivation uses OpenSSL's SHA-1 (the library SQLCipher itself runs on).
# fonts-liberation2 brings Liberation Sans, the interface font the windows' captions are measured in.
PKGS="build-essential cmake pkg-config \
 qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin \
 libqt6svg6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad \
 libsqlcipher-dev libssl-dev sqlcipher libhunspell-dev hunspell-en-us poppler-utils fonts-liberation2"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
