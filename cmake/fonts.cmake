# The fonts stay where their packages put them; share/marivole/Fonts holds a link to each.

file(MAKE_DIRECTORY ${MARIVOLE_SHARE_DIR}/Fonts)

function(marivole_link_font file)
    find_file(MARIVOLE_FONT_${file} ${file} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES ${ARGN} TTF)
    file(CREATE_LINK ${MARIVOLE_FONT_${file}} ${MARIVOLE_SHARE_DIR}/Fonts/${file} SYMBOLIC COPY_ON_ERROR)
endfunction()

marivole_link_font(Comfortaa-Bold.ttf truetype/comfortaa)
marivole_link_font(Manrope-SemiBold.ttf truetype/manrope)
marivole_link_font(Vollkorn-Medium.ttf truetype/vollkorn)
marivole_link_font(Vollkorn-MediumItalic.ttf truetype/vollkorn)
marivole_link_font(NotoSansCJK-Regular.ttc opentype/noto noto-cjk)
