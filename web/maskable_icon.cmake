# Writes OUT, the icon that a phone may cut to any shape: ICON's drawing on its own grey, shrunk
# into the middle 55 %, so that the whole board lies inside the circle of 80 % that every mask
# keeps.
file(READ ${ICON} svg)
string(REGEX REPLACE "^<svg[^>]*>" "" svg "${svg}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" svg "${svg}")
file(WRITE ${OUT} "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" \
viewBox=\"0 0 64 64\">\n<rect width=\"64\" height=\"64\" fill=\"#555555\"/>\n\
<g transform=\"translate(14.4 14.4) scale(0.55)\">${svg}</g>\n</svg>\n")
