#!/bin/sh
# Plays a chooser-files script (the template, with @PICTURES@ filled in) over picture files made
# for the run in the home folder of a fresh account (run-isolated.sh): a photograph, one too small
# for the pieces, a damaged one, one in capitals, and notes that are no picture.
set -eu
runner="$1"
template="$2"
pictures="$HOME/Pictures"
mkdir -p "$pictures"
convert -size 900x600 gradient:skyblue-darkgreen "$pictures/photo.jpg"
convert -size 40x40 xc:firebrick "$pictures/small.png"
convert -size 300x300 xc:gold "$pictures/SCAN.PNG"
head -c 3000 /dev/urandom >"$pictures/broken.jpg"
echo "bread, eggs" >"$pictures/notes.txt"
# Pictures of the reliability checks, in a folder of their own: a photograph cut short after its
# picture data begins, and a BMP stored top-down (its height written negative).
mkdir -p "$pictures/more"
convert -size 900x600 plasma:fractal -quality 90 "$pictures/more/whole.jpg"
head -c 20000 "$pictures/more/whole.jpg" >"$pictures/more/cut.jpg"
# The top-down BMP: its 54-byte header (400 wide, height -250, 24 bits), then its rows from the top.
printf '\102\115\026\224\004\000\000\000\000\000\066\000\000\000\050\000\000\000\220\001\000\000\006\377\377\377\001\000\030\000\000\000\000\000\340\223\004\000\023\013\000\000\023\013\000\000\000\000\000\000\000\000\000\000' >"$pictures/more/topdown.bmp"
convert -size 400x250 gradient:gold-navy -depth 8 bgr:- >>"$pictures/more/topdown.bmp"
script="$HOME/chooser-files.scn"
sed "s|@PICTURES@|$pictures|g" "$template" >"$script"
exec "$runner" "$script"
