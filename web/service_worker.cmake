# Writes PAGE/service_worker.js from TEMPLATE: the files it keeps (FILES, separated by commas),
# and a version made from their contents.
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
foreach(file ${FILES})
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 VERSION)
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/service_worker.js @ONLY)
