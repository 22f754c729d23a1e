# Ships a language sheet: a cell that nobody has translated yet takes the English text.
# The first line names the columns (the key, English, then the other languages). In a cell, \n is a line break.
BEGIN { FS = OFS = "\t" }
NR == 1 { columns = NF }
NF > columns { print FILENAME ":" NR ": more cells than columns" > "/dev/stderr"; exit 1 }
NF > 0 {
    for (column = 3; column <= columns; column++) if ($column == "") $column = $2
    print > output
}
