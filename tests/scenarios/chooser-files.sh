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
script="$HOME/chooser-files.scn"
sed "s|@PICTURES@|$pictures|g" "$template" >"$script"
exec "$runner" "$script"
