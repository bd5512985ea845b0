# Writes the steel tables (the .tsv files beside this script) into one C++
# include file: for each table a raw string literal named after the file.
#   cmake -DDATA_DIR=<dir> -DOUT=<file> -P EmbedTables.cmake
file(GLOB tables ${DATA_DIR}/*.tsv)
list(SORT tables)
set(text "// Generated from the steel tables by EmbedTables.cmake; do not edit.\n")
foreach(t ${tables})
  get_filename_component(name ${t} NAME_WE)
  file(READ ${t} body)
  string(APPEND text "static const char kTable_${name}[] = R\"tsv(${body})tsv\";\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
