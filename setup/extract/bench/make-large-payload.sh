#!/usr/bin/env bash
# Generates the large benchmark payload: about 560 MB unpacked in 21,000 files, packed like the
# product archive (solid LZMA2 in blocks of 64 MB, programs in blocks of their own behind BCJ2),
# with the uninstaller at the top of the install folder so that an installation of it can be
# removed again. The generated tree is packed once into BASE-ARCHIVE and kept (its inputs are
# the build's programs of the moment and generated text); the uninstaller is added to a copy of it.
# Usage: make-large-payload.sh PROGRAM-FOLDER UNINSTALLER BASE-ARCHIVE OUTPUT-ARCHIVE
set -euo pipefail
programs=$1
uninstaller=$2
base=$3
archive=$4
common=(-t7z -mmt=2 -mtm=off -mtc=off -mta=off -m0=LZMA2 -mx=5 -ms=64m)

if [ ! -f "$base" ]; then
  work=$(dirname "$base")/large-tree
  rm -rf "$work" "$base.part"
  mkdir -p "$work/InstallDir/1.1.6.0" "$work/AppData"
  # Program-like files: stripped copies of the build's programs, each made distinct, 100 MB.
  mkdir -p "$work/InstallDir/1.1.6.0/bin"
  i=0
  total=0
  while [ $total -lt 100000000 ]; do
    for exe in "$programs"/*.exe; do
      # Installers carry packed payloads: they would stand for no program.
      [ "$(stat -c %s "$exe")" -lt 4000000 ] || continue
      i=$((i + 1))
      out="$work/InstallDir/1.1.6.0/bin/module$i.exe"
      i686-w64-mingw32-strip -o "$out" "$exe"
      printf 'variant %08d' "$i" >> "$out"
      total=$((total + $(stat -c %s "$out")))
      [ $total -ge 100000000 ] && break
    done
  done
  # Text-like files of 1 to 45 KB in 200 folders: lines drawn from a vocabulary, numbered.
  awk -v root="$work/InstallDir/1.1.6.0/data" 'BEGIN {
    srand(7);
    n = split("install folder version product window layout anchor item scene view paint " \
              "image string archive block stream registry shortcut process thread timer " \
              "event widget record journal backup remove create extract decode write", w, " ");
    for (d = 0; d < 200; d++) system("mkdir -p " root "/part" d);
    for (f = 0; f < 21000; f++) {
      name = sprintf("%s/part%d/file%05d.txt", root, f % 200, f);
      target = 1000 + int(rand() * rand() * 44000 * 1.8);
      bytes = 0;
      while (bytes < target) {
        s = f " " bytes;
        for (k = 0; k < 9; k++) s = s " " w[int(rand() * n) + 1] " " int(rand() * 100000);
        print s > name;
        bytes += length(s) + 1;
      }
      close(name);
    }
  }'
  printf 'release notes\n' > "$work/AppData/ReleaseNotes.txt"
  (cd "$work" && 7zz a "${common[@]}" -mf=off "$base.part" InstallDir AppData '-xr!*.exe' >/dev/null)
  (cd "$work" && find InstallDir -name '*.exe' | LC_ALL=C sort \
     | xargs 7zz a "${common[@]}" -mf=BCJ2 "$base.part" >/dev/null)
  rm -rf "$work"
  mv "$base.part" "$base"
fi

stage=$(dirname "$archive")/large-uninstaller
rm -rf "$stage" "$archive"
mkdir -p "$stage/InstallDir"
cp "$uninstaller" "$stage/InstallDir/Uninstall.exe"
cp "$base" "$archive.part"
(cd "$stage" && 7zz a "${common[@]}" -mf=BCJ2 "$archive.part" InstallDir/Uninstall.exe >/dev/null)
rm -rf "$stage"
mv "$archive.part" "$archive"
