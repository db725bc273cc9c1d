# Cost of the configuration file operations against the file size (log-log),
# from the data file that bench/summarize.py writes. Lines of slope 1 are
# linear growth. Call: gnuplot -e "data='...'; out='...png'" config-scaling.gp
set terminal pngcairo size 900,560 font "DejaVu Sans,10"
set output out
set logscale xy
set xrange [50000:11000000]
set xlabel "file size (bytes)"
set ylabel "wall time (ms)"
set key left top
set xtics ("64 KiB" 65536, "256 KiB" 262144, "1 MiB" 1048576, "4 MiB" 4194304, "8 MiB" 8388608)
set grid
set title "ConfigFileReader on cfg\\game.cfg, 64 KiB to 8 MiB"
plot data using 1:2 with linespoints title "Load", \
     data using 1:3 with linespoints title "the dialog's reads", \
     data using 1:4 with linespoints title "the dialog's writes", \
     data using 1:5 with linespoints title "Save", \
     data using 1:6 with linespoints lw 3 lc rgb "black" title "whole dialog run", \
     data using 1:7 with linespoints dt 2 title "floor: plain read", \
     data using 1:8 with linespoints dt 2 title "floor: copy"
