# One function for each file of res/audio/, in the words that scripts/make-sounds defines.
# Pitched effects keep to C major, where they agree with both pieces of music.

sound_BGM_01() { score BGM_01; loop 128 112 -26; }
sound_BGM_02() { score BGM_02; loop 128 128 -27; }
sound_win() { score jingles 1; jingle 4.2 -16; }
sound_lose() { score jingles 2; jingle 3.8 -18; }

# A wooden tick.
sound_click() {
    tone 0 0 0.16 1047
    tone 0 -9 0.08 2093
    tone 0 -6 0.1 523
    crack 0 -10 0.03 1500 5000
    effect 0.09 -25
}

# A jelly wobble, in step with the button's.
sound_button() {
    bubble 0 0 0.07 330/660
    bubble 0.05 -3 0.06 660/440
    bubble 0.1 -6 0.08 440/784
    effect 0.2 -22
}

# One tap beside a stone, a wall and a fence starts cell, stone, grass and brick at once: together they keep below
# full scale.
tap_ceiling=-11

# Two soap bubbles and a drop of marimba. Nothing bright or long: it sounds on nearly every tap.
sound_cell() {
    bubble 0 0 0.055 392/1047
    tone 0 -7 0.18 220/110
    bubble 0.045 -7 0.05 659/1397
    tone 0.03 -11 0.55 784
    tone 0.075 -18 0.45 1568
    crack 0 -18 0.04 800 3500
    effect 0.26 -20 $tap_ceiling
}

# A sharp split, then pebbles.
sound_stone() {
    crack 0 2 0.4 700 6000
    tone 0 -8 0.35 360/180
    tone 0 -10 0.2 1730
    crack 0.045 2 0.6 1200 5000
    tone 0.05 -6 0.16 2350
    tone 0.1 -5 0.16 1480
    tone 0.17 -10 0.12 2810
    tone 0.24 -14 0.1 1960
    tame_peaks
    effect 0.38 -20 $tap_ceiling
}

# A twig snaps and leaves rustle.
sound_grass() {
    crack 0 0 0.06 1200 5000
    tone 0 -4 0.12 880/520
    crack 0.035 -1 0.08 1800 6500
    tone 0.035 -6 0.12 1240/760
    layer 0.03 -6 synth 0.28 whitenoise gain -6 highpass 2200 lowpass 6000 tremolo 31 75 fade t 0.02 0.28 0.25
    tame_peaks
    effect 0.34 -20 $tap_ceiling
}

# A dull thud and tumbling blocks.
sound_brick() {
    tone 0 -7 0.5 220/90
    crack 0 6 0.6 200 1800
    tone 0 -5 0.3 430
    tone 0.06 -2 0.3 640
    crack 0.06 4 0.3 300 2200
    tone 0.17 -4 0.22 370
    crack 0.17 -3 0.2 300 1800
    tone 0.27 -9 0.16 490
    tame_peaks
    effect 0.44 -20 $tap_ceiling
}

# A special is born: a soft thump that shoots up into a chime.
sound_boom() {
    tone 0 -2 0.5 200/70
    bubble 0 -5 0.22 262/2093
    whoosh 0 -12 0.1 0.25 900/4000
    tone 0.12 -8 1.2 1568
    tone 0.18 -8 1.4 2093
    tone 0.24 -13 1.2 3136
    effect 0.75 -18
}

# A prop's sound starts with its movement in res/animations/item.json and keeps time with it.

# Either hammer: it appears, winds up, swings, and lands at 1.21 s with a toy mallet's bonk.
sound_prop_01() {
    bubble 0 -9 0.12 392/784
    layer 0.45 -17 synth 0.62 triangle 392/1047 tremolo 14 60 fade t 0.25 0.62 0.1
    whoosh 1.05 -3 0.13 0.04 2600/900
    crack 1.21 0 0.1 500 4000
    tone 1.21 -6 0.5 260/110
    tone 1.21 -1 0.8 523/440
    tone 1.21 -8 0.4 1310
    layer 1.25 -10 synth 0.4 triangle 294/587 tremolo 24 80 fade t 0.01 0.4 0.38
    tame_peaks
    effect 1.8 -18
}

# The bottle: a cork, a pour, and a shower of drops at 1 s.
sound_prop_03() {
    bubble 0 -1 0.04 900/300
    crack 0 -6 0.05 600 3000
    bubble 0.44 -6 0.08 330/660
    bubble 0.54 -6 0.08 440/880
    bubble 0.63 -6 0.07 392/988
    bubble 0.72 -7 0.07 587/1319
    bubble 0.8 -7 0.06 523/1568
    bubble 0.88 -8 0.06 784/1760
    whoosh 0.4 -20 0.6 0.45 3500/7000
    tone 1 -5 1.2 1047
    tone 1.05 -8 1.2 1568
    tone 1.1 -9 1.2 2093
    tone 1.16 -13 1 2637
    effect 1.65 -17
}

# The watch: it ticks faster and faster, and rings at 1 s.
sound_prop_04() {
    local at
    for at in 0 0.38 0.66 0.85; do tone $at -1 0.14 1319; done
    for at in 0.2 0.53 0.76 0.92; do tone $at -1 0.16 880; done
    tone 1 -4 1.9 2093
    tone 1 -11 1.6 2101
    tone 1 -17 0.7 5650
    effect 1.7 -17
}

# The brush: eight dabs up the scale, one for each neighbour, and a chord at 1 s.
sound_prop_05() {
    local dab=0 hz
    whoosh 0 -3 0.005 0.2 1800/4200
    for hz in 523 587 659 784 880 1047 1175 1319; do
        bubble "$(calc "0.21 + 0.09 * $dab")" -6 0.08 $((hz * 2 / 3))/$((hz * 5 / 4))
        whoosh "$(calc "0.19 + 0.09 * $dab")" -11 0.03 0.06 3200
        dab=$((dab + 1))
    done
    tone 1 -7 1.3 784
    tone 1.02 -7 1.3 1319
    tone 1.04 -10 1.3 2093
    effect 1.55 -17
}

# The rockets: a fuse, a rumble, and lift-off at 0.75 s.
sound_prop_06() {
    crack 0 -3 0.12 1200 6000
    layer 0 -14 synth 0.75 whitenoise gain -6 highpass 3000 lowpass 7000 tremolo 37 70 fade t 0.01 0.75 0.1
    layer 0.2 -16 synth 0.55 triangle 131/392 tremolo 22 70 fade t 0.45 0.55 0.03
    tone 0.75 -5 0.5 240/80
    crack 0.75 2 0.6 200 2500
    whoosh 0.75 0 0.06 0.6 700/4500
    layer 0.76 -9 synth 0.6 sine 700/2800 tremolo 28 40 fade t 0.04 0.6 0.5
    effect 1.45 -17
}

# Wing beats and a chirp.
sound_fly() {
    bubble 0 -2 0.06 1760/2960
    bubble 0.09 -2 0.06 1976/3322
    bubble 0.18 -1 0.12 3136/2093
    bubble 0.33 -6 0.09 2093/3520
    layer 0 2 synth 0.8 pinknoise highpass 350 lowpass 1800 tremolo 11 100 fade t 0.02 0.8 0.6
    effect 0.8 -21
}

sound_star() { score flourishes 1; tone 0 -14 0.3 260/130; effect 0.9 -18; }
sound_bonustime() { score flourishes 2; effect 2.2 -16; }

sound_bonus_01() { score praises 1; effect 0.8 -19.2; }
sound_bonus_02() { score praises 2; effect 1 -18.4; }
sound_bonus_03() { score praises 3; effect 1.25 -17.6; }
sound_bonus_04() { score praises 4; effect 1.55 -16.8; }
sound_bonus_05() { score praises 5; effect 1.9 -16; }

# blast DB LENGTH: the thump and spray under a skill's tune.
blast() {
    tone 0 "$1" "$2" 190/50
    crack 0 $(($1 + 4)) "$2" 120 1600
    whoosh 0 $(($1 - 9)) 0.03 "$(calc "$2 / 2")" 3800/700
}

sound_skill_01() { score skills 1; blast -10 0.5; tame_peaks; effect 0.7 -19; }
sound_skill_02() { score skills 2; blast -9 0.7; tame_peaks; effect 0.85 -18.4; }
sound_skill_03() { score skills 3; blast -9 0.9; tame_peaks; effect 1 -17.8; }
sound_skill_04() { score skills 4; blast -8 1.2; tame_peaks; effect 1.25 -17.2; }
sound_skill_05() { score skills 5; blast -7 1.6; tame_peaks; effect 1.5 -16.6; }
sound_skill_06() { score skills 6; blast -6 2.2; tame_peaks; effect 1.9 -16; }
