#!/bin/sh
# Installs puppeteer-core from the lock file into DIR (npm ci), unless the
# lock there is already the same: npm.sh SOURCE DIR
set -e
src=$1
dir=$2
if [ -d "$dir/node_modules/puppeteer-core" ] && cmp -s "$src/package-lock.json" "$dir/package-lock.json"; then
  exit 0
fi
mkdir -p "$dir"
cp "$src/package.json" "$src/package-lock.json" "$dir/"
cd "$dir"
npm ci --no-audit --no-fund --loglevel=error
