#!/usr/bin/env bash
# Retakes the screenshots of the user guide (docs/pouzivatelska-prirucka.md)
# from the real program. It builds nothing: it drives an already built program
# on a private virtual screen with the keyboard and the mouse, as a user would
# (a new database, foods and meals typed into the editors, a search, a meal
# plan), and writes the PNG files next to this script.
#
#   docs/obrazky/urob-obrazky.sh [PROGRAM]      (default: build/ui/zelvora)
#
# Needs Xvfb, openbox, xkbcomp, xdotool, xprop, xwininfo and ImageMagick (import,
# convert); optipng, when present, makes the files smaller. On Debian:
#   apt-get install -y xvfb openbox xdotool x11-utils imagemagick optipng
# The program runs in a temporary folder, so its settings file and the sample
# database never touch the user's own.
set -euo pipefail

priecinok_obrazkov=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repozitar=$(cd "$priecinok_obrazkov/../.." && pwd)
program=${1:-$repozitar/build/ui/zelvora}
[ -x "$program" ] || { echo "urob-obrazky: no program at $program (build it first)" >&2; exit 2; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

for nastroj in Xvfb openbox xkbcomp xdotool xprop xwininfo import convert; do
    command -v "$nastroj" >/dev/null ||
        { echo "urob-obrazky: $nastroj is missing (xvfb openbox xdotool x11-utils imagemagick)" >&2; exit 2; }
done

docasny=$(mktemp -d)
pid_xvfb='' pid_wm='' pid_programu=''
upratanie() {
    # Only the processes this script started, by their ids.
    for pid in $pid_programu $pid_wm $pid_xvfb; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$docasny"
}
trap upratanie EXIT

# A display number nobody uses.
n=60
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pid_xvfb=$!
export DISPLAY=":$n"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pid_wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# Slovak letters on keys of their own. Without them xdotool lends one spare
# key to each letter in turn, and the program now and then reads the key
# before the new meaning reaches it, so a letter goes missing. The keymap of
# the virtual screen gets them on keys that typing never uses (F13 and up),
# small letters without Shift, capitals with it.
klavesnica() {
    local mapa=$docasny/klavesnica.xkb
    xkbcomp -w 0 "$DISPLAY" "$mapa"
    awk -v pismena="aacute Aacute adiaeresis Adiaeresis ccaron Ccaron dcaron Dcaron eacute Eacute iacute Iacute \
lacute Lacute lcaron Lcaron ncaron Ncaron oacute Oacute ocircumflex Ocircumflex racute Racute scaron Scaron \
tcaron Tcaron uacute Uacute yacute Yacute zcaron Zcaron" '
        BEGIN { n = split(pismena, p, " "); treba = n / 2 }
        /^xkb_keycodes/ { kody = 1 }
        kody && /^};/ { kody = 0 }
        kody && match($0, /<[A-Za-z0-9]+> *= *[0-9]+;/) {
            zaznam = substr($0, RSTART, RLENGTH)
            meno = substr(zaznam, 1, index(zaznam, ">"))
            kod = zaznam; sub(/.*= */, "", kod); sub(/;/, "", kod)
            if (kod + 0 >= 183 && pocet < treba) { klavesy[++pocet] = meno; vybrane[meno] = 1 }
        }
        /^xkb_symbols/ { symboly = 1 }
        symboly && match($0, /key +<[A-Za-z0-9]+>/) {
            meno = substr($0, RSTART, RLENGTH); sub(/key +/, "", meno)
            if (meno in vybrane) next
        }
        symboly && /^};/ {
            for (i = 1; i <= pocet; i++)
                printf "    key %s { [ %s, %s ] };\n", klavesy[i], p[2 * i - 1], p[2 * i]
            symboly = 0
        }
        { print }
    ' "$mapa" >"$mapa.nova"
    xkbcomp -w 0 "$mapa.nova" "$DISPLAY" 2>/dev/null
}
klavesnica

# --- helpers -----------------------------------------------------------------

# The id of the visible window with exactly this caption, once it is there.
okno() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        { echo "urob-obrazky: the window \"$1\" did not come up" >&2; exit 1; }
    sleep 0.4
    echo "$id"
}

# Presses a shortcut of the main window and gives the id of the window it
# opens. The first key after the start can come before the window manager has
# handed the main window the keyboard; a key that opened nothing is pressed
# again.
otvor() {
    local id
    for _ in 1 2 3; do
        aktivuj "$hlavne"
        klaves "$1"
        if id=$(timeout 5 xdotool search --sync --onlyvisible --name "^$2\$" | head -n 1) && [ "$id" ]; then
            sleep 0.4
            echo "$id"
            return
        fi
    done
    echo "urob-obrazky: the window \"$2\" did not come up" >&2
    exit 1
}

# Waits until no visible window has this caption.
zmizne() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "urob-obrazky: the window \"$1\" stayed open" >&2
    exit 1
}

klaves() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
# Types a text; a line break is the Enter key (xdotool would send a line feed,
# which a text box ignores).
pis() {
    local riadok prvy=1
    while IFS= read -r riadok; do
        [ "$prvy" ] || klaves Return
        prvy=''
        [ -z "$riadok" ] || xdotool type --delay 15 --clearmodifiers -- "$riadok"
    done <<<"$1"
}
aktivuj() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; sleep 0.2; }
# A click at a point of a window's inner area.
klikni() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }

# Left, top, width and height of a window with its frame (title bar and
# borders), from the window manager's frame extents.
ramec() {
    local x y w h l=0 r=0 t=0 b=0 rozsah
    x=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$1" | sed -n 's/^ *Width: *//p')
    h=$(xwininfo -id "$1" | sed -n 's/^ *Height: *//p')
    rozsah=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -z "$rozsah" ] || IFS=, read -r l r t b <<<"$rozsah"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Photographs the windows given by their ids, cropped to the smallest
# rectangle that holds all of them with their frames.
odfot() {
    local subor=$1 x0=100000 y0=100000 x1=0 y1=0 x y w h
    shift
    for id in "$@"; do
        read -r x y w h < <(ramec "$id")
        if ((x < x0)); then x0=$x; fi
        if ((y < y0)); then y0=$y; fi
        if ((x + w > x1)); then x1=$((x + w)); fi
        if ((y + h > y1)); then y1=$((y + h)); fi
    done
    sleep 0.5
    import -window root "$docasny/obrazovka.png"
    convert "$docasny/obrazovka.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip "$priecinok_obrazkov/$subor"
    if command -v optipng >/dev/null; then optipng -quiet -o2 "$priecinok_obrazkov/$subor"; fi
    echo "  $subor"
}

# A food through the food editor: name, category, quantity, unit, picture.
# A sixth argument photographs the filled-in editor before "Ok".
pridaj_potravinu() {
    local id
    id=$(otvor ctrl+p "Pridať potravinu")
    pis "$1"
    klaves Tab
    pis "$2"
    klaves Tab
    pis "$3"
    klaves Tab
    pis "$4" # the unit box finds the unit by its letters
    klaves Tab
    pis "$5"
    klaves Tab # past the picture button
    klaves Tab
    [ -z "${6:-}" ] || odfot "$6" "$id"
    klaves space
    zmizne "Pridať potravinu"
}

# A meal through the meal editor: name, category, picture, required foods,
# portions and method (both may be empty). A seventh argument photographs the
# filled-in editor before "Ok".
pridaj_jedlo() {
    local id
    id=$(otvor ctrl+j "Pridať jedlo")
    pis "$1"
    klaves Tab
    pis "$2"
    klaves Tab
    pis "$3"
    klaves Tab # past the picture button
    klaves Tab
    pis "$4"
    klaves Tab
    [ -z "${5:-}" ] || pis "$5" # the portions' box has its text selected
    klaves Tab
    pis "${6:-}"
    klaves Tab
    [ -z "${7:-}" ] || odfot "$7" "$id"
    klaves space
    zmizne "Pridať jedlo"
}

# Selects the next meal (ctrl+f) or food (ctrl+g) whose name holds the text,
# through the search window, and closes that window again.
vyhladaj() {
    local id
    id=$(otvor "$1" "$2")
    klaves ctrl+a
    pis "$3"
    klaves Return
    sleep 0.3
    aktivuj "$id"
    klaves Escape
    zmizne "$2"
}

# Opens an item of the menu bar with the keyboard: the menu's place from the
# left, then the item's place in it (both from 0).
menu() {
    aktivuj "$hlavne"
    klaves alt
    for _ in $(seq "$1"); do klaves Right; done
    klaves Down
    for _ in $(seq "$2"); do klaves Down; done
    klaves Return
}

# --- the pictures of the sample database --------------------------------------

kresli_obrazky() {
    local obr=$1
    mkdir -p "$obr/jedla" "$obr/potraviny"
    # Pancakes rolled up on a plate, with jam.
    convert -size 240x240 xc:'#e6d3ad' \
        -fill '#0000001e' -stroke none -draw 'circle 126,128 126,24' \
        -fill white -stroke '#c9c9c9' -strokewidth 3 -draw 'circle 120,120 120,20' \
        -fill '#f3f3f3' -stroke '#dddddd' -strokewidth 2 -draw 'circle 120,120 120,50' \
        -fill '#e7b55c' -stroke '#a8671c' -strokewidth 2 \
        -draw 'roundrectangle 62,78 178,104 13,13' -draw 'roundrectangle 62,108 178,134 13,13' \
        -draw 'roundrectangle 62,138 178,164 13,13' \
        -fill '#b3243f' -stroke none -draw 'circle 95,91 95,86' -draw 'circle 145,121 145,116' \
        -draw 'circle 110,151 110,146' \
        "$obr/jedla/palacinky.png"
    # Three eggs in a bowl.
    convert -size 240x240 xc:'#dde8ee' \
        -fill '#f0dfc0' -stroke '#b99460' -strokewidth 2 \
        -draw 'ellipse 82,112 32,44 0,360' -draw 'ellipse 158,112 32,44 0,360' -draw 'ellipse 120,128 32,44 0,360' \
        -fill '#5f86b5' -stroke '#3f6693' -strokewidth 3 \
        -draw 'path "M 28,140 L 212,140 Q 200,215 120,215 Q 40,215 28,140 Z"' \
        "$obr/potraviny/vajcia.png"
}

# --- the program ---------------------------------------------------------------

mkdir -p "$docasny/konfiguracia" "$docasny/beh"
chmod 700 "$docasny/beh"
cd "$docasny"
XDG_CONFIG_HOME="$docasny/konfiguracia" XDG_RUNTIME_DIR="$docasny/beh" QT_QPA_PLATFORM=xcb \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$program" >/dev/null 2>&1 &
pid_programu=$!
hlavne=$(okno "Zelvora")
echo "Screenshots into $priecinok_obrazkov:"

# A new database, saved at once so that it has a file and a picture folder.
otvor ctrl+n "Názov databázy" >/dev/null
pis "Domov"
klaves Return
zmizne "Názov databázy"
otvor ctrl+s "Uložiť ako" >/dev/null
pis "$docasny/domov" # the program adds ".dat"
klaves Return
zmizne "Uložiť ako"
# The save follows the dialog's closing: it is given a moment.
for _ in $(seq 30); do [ -f "$docasny/domov.dat" ] && break; sleep 0.1; done
[ -f "$docasny/domov.dat" ] || { echo "urob-obrazky: the database was not saved" >&2; exit 1; }
kresli_obrazky "$docasny/domov_obr"

pridaj_potravinu "Bravčové mäso" "Mäso" 50 dag ""
pridaj_potravinu "Hovädzie mäso" "Mäso" 0 kg ""
pridaj_potravinu "Chlieb" "Pečivo" 1 ks ""
pridaj_potravinu "Strúhanka" "Pečivo" 30 dag ""
pridaj_potravinu "Mlieko" "Mliečne výrobky" 2 l ""
pridaj_potravinu "Maslo" "Mliečne výrobky" 25 dag ""
pridaj_potravinu "Múka" "Základné potraviny" 2 kg ""
pridaj_potravinu "Cukor" "Základné potraviny" 1 kg "" potravina-pridat.png
pridaj_potravinu "Vajcia" "Základné potraviny" 4 ks "potraviny/vajcia.png"
pridaj_potravinu "Olej" "Základné potraviny" 1 l ""
pridaj_potravinu "Zemiaky" "Zelenina" 3 kg ""
pridaj_potravinu "Cibuľa" "Zelenina" 0 ks ""
pridaj_potravinu "Mrkva" "Zelenina" 5 ks ""

pridaj_jedlo "Palacinky" "Dezerty" "jedla/palacinky.png" \
    "Múka 25 dag, Mlieko 5 dl, Vajcia 2 ks, Cukor 2 dag, Olej 1 dl" 4 \
    $'Múku, mlieko, vajcia a cukor vymiešame na riedke cesto a necháme ho 15 minút odpočívať.\nNa rozpálenej panvici s kvapkou oleja pečieme tenké palacinky z oboch strán dozlata.\nPlníme džemom, tvarohom alebo nutelou a podávame teplé.'

pridaj_jedlo "Praženica" "Raňajky" "" "Vajcia 3 ks, Maslo 2 dag, Cibuľa 1 ks"
pridaj_jedlo "Chlieb s maslom" "Raňajky" "" "Chlieb 1 ks, Maslo 3 dag"
pridaj_jedlo "Zemiaková polievka" "Polievky" "" "Zemiaky 50 dag, Mrkva 2 ks, Cibuľa 1 ks, Múka 3 dag"
pridaj_jedlo "Mrkvová polievka" "Polievky" "" "Mrkva 4 ks, Zemiaky 20 dag, Maslo 2 dag"
# Paprika is no food yet: the meal adds it, with nothing in stock.
pridaj_jedlo "Guláš" "Hlavné jedlá" "" "Hovädzie mäso 60 dag, Cibuľa 3 ks, Zemiaky 40 dag, Paprika 2 ks" 4 \
    $'Cibuľu nakrájame a opražíme, pridáme mäso na kocky a opečieme.\nPodlejeme vodou a dusíme do mäkka, nakoniec pridáme zemiaky a papriku.'

pridaj_jedlo "Rezeň so zemiakmi" "Hlavné jedlá" "" $'Bravčové mäso 40 dag,\nVajcia 2 ks,\nMúka 5 dag,\nStrúhanka 10 dag,\nOlej 2 dl,\nZemiaky 1 kg,' \
    2 $'Mäso naklepeme, osolíme a obalíme v múke, vajciach a strúhanke.\nVyprážame na oleji dozlata, zemiaky uvaríme v šupke.' jedlo-pridat.png
pridaj_jedlo "Zemiakové placky" "Hlavné jedlá" "" "Zemiaky 1 kg, Múka 10 dag, Vajcia 1 ks, Olej 1 dl"
pridaj_jedlo "Mrkvový šalát" "Šaláty" "" "Mrkva 3 ks, Cukor 1 dag"

aktivuj "$hlavne"
klaves ctrl+s
sleep 0.5
odfot hlavne-okno.png "$hlavne"

# The foods that Guláš needs, through the ">" button. The window's inner area
# has the menu bar on top of the 522 pixels high area of its controls.
# A search goes on after the selected record, and the list keeps the meal
# added last selected: the search starts from the first meal.
vyska_menu=$(($(xwininfo -id "$hlavne" | sed -n 's/^ *Height: *//p') - 522))
aktivuj "$hlavne"
klikni "$hlavne" 134 $((vyska_menu + 97))
vyhladaj ctrl+f "Hľadať jedlo" "guláš"
aktivuj "$hlavne"
klikni "$hlavne" 306 $((vyska_menu + 236))
odfot krizovy-filter.png "$hlavne"
klikni "$hlavne" 306 $((vyska_menu + 236))

# The meal editor and the food editor on a record with a picture.
vyhladaj ctrl+f "Hľadať jedlo" "palacinky"
id=$(otvor ctrl+e "Upraviť jedlo")
odfot jedlo-upravit.png "$id"
aktivuj "$id"
klaves alt+F4
zmizne "Upraviť jedlo"

# The recipe of the pancakes for six: the portions' box has the focus, and
# Tab lets it rescale the quantities.
id=$(otvor ctrl+r "Recept")
klaves ctrl+a
pis "6"
klaves Tab
odfot recept.png "$id"

# The kitchen view, from the last button: Tab goes from the ingredients over
# the method and "Tlačiť" to "Do kuchyne". One size larger with Ctrl+plus.
klaves Tab Tab Tab space
kuchyna=$(okno "Recept v kuchyni")
klaves ctrl+plus
odfot kuchyna.png "$kuchyna"
aktivuj "$kuchyna"
klaves Escape
zmizne "Recept v kuchyni"
aktivuj "$id"
klaves Escape
zmizne "Recept"

aktivuj "$hlavne"
klikni "$hlavne" 400 $((vyska_menu + 97))
vyhladaj ctrl+g "Hľadať potravinu" "vajcia"
id=$(otvor ctrl+d "Upraviť potravinu")
odfot potravina-upravit.png "$id"
aktivuj "$id"
klaves alt+F4
zmizne "Upraviť potravinu"

# The search window over the main window: a click into the empty part of
# the meal list clears its selection, so the search starts at the top; the
# second Enter steps from the first soup to the second.
aktivuj "$hlavne"
klikni "$hlavne" 150 $((vyska_menu + 420))
id=$(otvor ctrl+f "Hľadať jedlo")
klaves ctrl+a
pis "polievka"
klaves Return
sleep 0.3
klaves Return
sleep 0.3
odfot hladanie.png "$hlavne" "$id"
aktivuj "$id"
klaves alt+F4
zmizne "Hľadať jedlo"

# A meal plan with all four meals of the day: "Akcie " is the third menu.
menu 2 2
id=$(okno "Jedálny lístok")
klikni "$id" 200 150 # into the text, the first control of the window
klaves Tab space     # Raňajky
klaves Tab Tab Tab space # Polievky na obed and Obedy are ticked already; Večere
klikni "$id" 458 384 # Generovať; Bez opakovania jedál, Počet osôb, the cooked days and Najprv stay as they are
sleep 0.3
odfot jedalny-listok.png "$id"

# The shopping list of that plan: Tab goes from Generovať over Uložiť to
# Nákupný zoznam.
aktivuj "$id"
klaves Tab Tab space
zoznam=$(okno "Nákupný zoznam")

# The shop's sections in the order of the walk through it: vegetables first,
# then bread. "Oddelenia…" is the first button of the second row, 100, 400
# in the window's 360 x 433 inner area; the list of categories has the focus.
klikni "$zoznam" 140 412
id_oddeleni=$(okno "Poradie oddelení")
klaves End
for _ in 1 2 3 4; do klaves alt+Up; done
klaves Down Down
for _ in 1 2; do klaves alt+Up; done
odfot poradie-oddeleni.png "$id_oddeleni"
aktivuj "$id_oddeleni"
klaves Return
zmizne "Poradie oddelení"

# A line unticked: the first line of the first section.
aktivuj "$zoznam"
klikni "$zoznam" 120 32
klaves space
odfot nakupny-zoznam.png "$zoznam"

# The list for a phone: "Do mobilu" is the last button of the second row.
klikni "$zoznam" 312 412
id_mobil=$(okno "Nákupný zoznam do mobilu")
odfot nakupny-zoznam-do-mobilu.png "$id_mobil"
aktivuj "$id_mobil"
klaves Escape
zmizne "Nákupný zoznam do mobilu"

aktivuj "$zoznam"
klaves alt+F4
zmizne "Nákupný zoznam"

aktivuj "$id"
klaves alt+F4
zmizne "Jedálny lístok"

# The imports: a table of foods, then a friend's database. The friend's copy
# is this database with the table's foods in it, taken before the table's
# import is undone again, so that the import window marks most records as
# ours and shows the table's foods as new.
printf '%s\r\n' 'Názov;Kategória;Množstvo;Jednotka' 'Syr;Mliečne výrobky;20;dag' 'Mlieko;Mliečne výrobky;0,5;l' \
    'Vajcia;Základné potraviny;2,5;ks' 'Kečup;Omáčky;1;ks' >"$docasny/nakup.csv"
importuj() {
    # The database menu is open after Alt and Down; the letter picks the item.
    aktivuj "$hlavne"
    klaves alt
    klaves Down
    klaves "$1"
    okno "Otvoriť" >/dev/null
    pis "$2"
    klaves Return
    zmizne "Otvoriť"
}
importuj c "$docasny/nakup.csv"
id=$(okno "Import z CSV")
odfot import-csv.png "$id"
aktivuj "$id"
klaves Return # Ok
sleep 1
klaves Return # the message that tells what came in
aktivuj "$hlavne"
klaves ctrl+s
sleep 0.5
cp "$docasny/domov.dat" "$docasny/kamarat.dat"
klaves ctrl+z
klaves ctrl+s
sleep 0.5
importuj i "$docasny/kamarat.dat"
id=$(okno "Import z databázy")
odfot import-z-databazy.png "$id"
aktivuj "$id"
klaves Escape
zmizne "Import z databázy"

# The settings: "Nastavenia " is the fourth menu.
menu 3 0
id=$(okno "Nastavenia")
odfot nastavenia.png "$id"
aktivuj "$id"
klaves alt+F4
zmizne "Nastavenia"

# The database is saved; the program ends without a question.
aktivuj "$hlavne"
klaves ctrl+k
for _ in $(seq 50); do kill -0 "$pid_programu" 2>/dev/null || break; sleep 0.1; done
