[proyecto]
num=2
file1=/tmp/velora-nowhere/a.js
file2=/tmp/velora-nowhere/b.js
file3=stale.js

[other]
kept=yes
