#!/usr/bin/env bash
# Installs with apt-get the Debian packages the build needs, when missing.
set -euo pipefail
# fonts-symbola is the one font package that has both the info mark ⓘ (U+24D8)
# of the help labels and the canoe 🛶 (U+1F6F6) of the older-edition message.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
          fonts-symbola)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
