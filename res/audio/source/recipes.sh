# One function for each file of res/audio/, in the words that scripts/make-sounds defines.
# Pitched effects keep to C major, where they agree with both pieces of music.

sound_BGM_01() { score BGM_01; loop 128 112 -25; }
sound_BGM_02() { score BGM_02; loop 128 128 -26; }
sound_win() { score jingles 1; jingle 4.2 -16; }
sound_lose() { score jingles 2; jingle 3.8 -18; }

# A wooden tick.
sound_click() {
    tone 0 0 0.16 1047
    tone 0 -9 0.08 2093
    tone 0 -6 0.1 523
    crack 0 -10 0.03 1500 5000
    effect 0.09 -22
}

# A jelly wobble, in step with the button's.
sound_button() {
    bubble 0 0 0.07 330/660
    bubble 0.05 -3 0.06 660/440
    bubble 0.1 -6 0.08 440/784
    effect 0.2 -19
}

# Two soap bubbles and a drop of marimba. Nothing bright or long: it sounds on nearly every tap.
sound_cell() {
    bubble 0 0 0.055 392/1047
    tone 0 -7 0.18 220/110
    bubble 0.045 -7 0.05 659/1397
    tone 0.03 -11 0.55 784
    tone 0.075 -18 0.45 1568
    crack 0 -18 0.04 800 3500
    effect 0.26 -19
}

# A sharp split, then pebbles.
sound_stone() {
    crack 0 4 0.22 700 6000
    tone 0 -2 0.25 310/150
    tone 0 -8 0.12 1730
    tone 0.06 -9 0.1 2350
    tone 0.11 -11 0.1 1480
    tone 0.17 -14 0.1 2810
    tone 0.24 -18 0.1 1960
    crack 0.06 -6 0.5 1500 5000
    effect 0.38 -18
}

# A twig snaps and leaves rustle.
sound_grass() {
    crack 0 0 0.06 1200 5000
    tone 0 -4 0.12 880/520
    crack 0.035 -1 0.08 1800 6500
    tone 0.035 -6 0.12 1240/760
    layer 0.03 -6 synth 0.28 whitenoise gain -6 highpass 2200 lowpass 6000 tremolo 31 75 fade t 0.02 0.28 0.25
    effect 0.34 -19
}

# A dull thud and tumbling blocks.
sound_brick() {
    tone 0 0 0.4 190/80
    crack 0 7 0.35 200 1800
    tone 0 -4 0.16 430
    tone 0.09 -5 0.16 560
    crack 0.09 0 0.15 300 2200
    tone 0.17 -8 0.16 370
    crack 0.17 -3 0.2 300 1800
    tone 0.27 -13 0.16 490
    effect 0.44 -17
}

# A special is born: a soft thump that shoots up into a chime.
sound_boom() {
    tone 0 -2 0.5 200/70
    bubble 0 -5 0.22 262/2093
    whoosh 0 -12 0.1 0.25 900/4000
    tone 0.12 -8 1.2 1568
    tone 0.18 -8 1.4 2093
    tone 0.24 -13 1.2 3136
    effect 0.75 -17
}

# The hammer: a toy mallet's bonk.
sound_prop_01() {
    crack 0 2 0.08 500 4000
    tone 0 0 0.45 240/90
    tone 0 -1 0.35 523/440
    tone 0 -8 0.2 1310
    layer 0.04 -13 synth 0.35 triangle 294/587 tremolo 24 80 fade t 0.01 0.35 0.33
    effect 0.45 -16
}

# The bottle: a cork, then fizzing potion.
sound_prop_03() {
    bubble 0 0 0.035 700/250
    crack 0 -4 0.05 600 3000
    bubble 0.1 -5 0.07 330/660
    bubble 0.18 -5 0.07 440/880
    bubble 0.25 -5 0.06 392/988
    bubble 0.31 -6 0.06 587/1319
    bubble 0.37 -7 0.06 784/1760
    tone 0.43 -9 1.1 2093
    tone 0.49 -13 1 2637
    whoosh 0.08 -22 0.3 0.4 4000/7000
    effect 0.9 -17
}

# The timer: tick, tock, tick, tock, ding.
sound_prop_04() {
    tone 0 0 0.12 1319
    tone 0.11 0 0.14 880
    tone 0.22 0 0.12 1319
    tone 0.33 0 0.14 880
    tone 0.45 -4 1.9 2093
    tone 0.45 -11 1.6 2101
    tone 0.45 -17 0.7 5650
    effect 1.1 -18
}

# The brush: two strokes and a drop of paint.
sound_prop_05() {
    whoosh 0 -3 0.02 0.14 1800/4200
    whoosh 0.15 -3 0.05 0.14 4200/2000
    bubble 0.3 -2 0.08 440/1319
    tone 0.36 -8 0.9 1319
    tone 0.42 -10 0.9 1760
    effect 0.75 -18
}

# The rocket: ignition and a whistle that flies off.
sound_prop_06() {
    tone 0 0 0.4 180/70
    crack 0 4 0.4 200 2500
    whoosh 0 -2 0.08 0.6 500/4500
    layer 0.03 -13 synth 0.6 sine 700/2800 tremolo 28 40 fade t 0.08 0.6 0.4
    effect 0.75 -17
}

# Wing beats and a chirp.
sound_fly() {
    bubble 0 -2 0.06 1760/2960
    bubble 0.09 -2 0.06 1976/3322
    bubble 0.18 -1 0.12 3136/2093
    bubble 0.33 -6 0.09 2093/3520
    layer 0 2 synth 0.8 pinknoise highpass 350 lowpass 1800 tremolo 11 100 fade t 0.02 0.8 0.6
    effect 0.8 -20
}

sound_star() { score flourishes 1; tone 0 -14 0.3 260/130; effect 0.9 -17; }
sound_bonustime() { score flourishes 2; effect 2.2 -15; }

sound_bonus_01() { score praises 1; effect 0.8 -19; }
sound_bonus_02() { score praises 2; effect 1 -18; }
sound_bonus_03() { score praises 3; effect 1.25 -17; }
sound_bonus_04() { score praises 4; effect 1.55 -16; }
sound_bonus_05() { score praises 5; effect 1.9 -15; }

# blast DB LENGTH: the thump and spray under a skill's tune.
blast() {
    tone 0 "$1" "$2" 190/50
    crack 0 $(($1 + 4)) "$2" 120 1600
    whoosh 0 $(($1 - 9)) 0.03 "$(calc "$2 / 2")" 3800/700
}

sound_skill_01() { score skills 1; blast -10 0.5; effect 0.7 -18; }
sound_skill_02() { score skills 2; blast -9 0.7; effect 0.85 -17.4; }
sound_skill_03() { score skills 3; blast -8 0.9; effect 1 -16.8; }
sound_skill_04() { score skills 4; blast -6 1.2; effect 1.25 -16.2; }
sound_skill_05() { score skills 5; blast -5 1.6; effect 1.5 -15.6; }
sound_skill_06() { score skills 6; blast -3 2.2; effect 1.9 -15; }
