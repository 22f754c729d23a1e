; The band that plays every clip. Each instrument takes p4 loudness, p5 first and p6 last frequency, p7 pan.
sr = 44100
ksmps = 7
nchnls = 2
0dbfs = 1
seed 7

gaLeft init 0
gaRight init 0

; Every voice leaves through here, with its very ends faded so that none can click.
opcode emit, 0, iia
    iLoudness, iPan, aVoice xin
    aEdges linseg 0, 0.002, 1, p3 - 0.012, 1, 0.01, 0
    aLeft, aRight pan2 aVoice * aEdges * iLoudness, iPan
    gaLeft += aLeft
    gaRight += aRight
endop

; One overtone of a struck body: its frequency, its strength, and the share of the note that it lasts.
opcode overtone, a, iii
    iHertz, iStrength, iShare xin
    iAudible = iHertz < 16000 ? iStrength : 0
    aDecay expon 1, p3 * iShare, 0.002
    aTone poscil iAudible, iHertz
    xout aTone * aDecay
endop

instr bell
    emit p4, p7, overtone(p5, 1, 1) + overtone(p5 * 2.001, 0.22, 0.6) + overtone(p5 * 4.01, 0.1, 0.3) + overtone(p5 * 6.27, 0.03, 0.12)
endin

instr marimba
    emit p4, p7, overtone(p5, 1, 1) + overtone(p5 * 3.98, 0.3, 0.25) + overtone(p5 * 9.2, 0.06, 0.08)
endin

instr harp
    emit p4, p7, overtone(p5, 1, 1) + overtone(p5 * 2, 0.4, 0.7) + overtone(p5 * 3, 0.16, 0.45) + overtone(p5 * 4, 0.07, 0.3)
endin

instr coin
    emit p4, p7, overtone(p5, 1, 1) + overtone(p5 * 2.76, 0.35, 0.6) + overtone(p5 * 5.4, 0.15, 0.3)
endin

instr bass
    emit p4, p7, (overtone(p5, 1, 1.6) + overtone(p5 * 2, 0.35, 1) + overtone(p5 * 3, 0.1, 0.5)) * linen:a(a(1), 0.02, p3, p3 / 3)
endin

instr flute
    kVibrato = poscil:k(linseg:k(0, 0.25, 0, 0.4, 0.005), 5)
    kPitch = expon:k(p5, p3, p6) * (1 + kVibrato)
    aBreath butterbp noise:a(0.25, 0), kPitch * 2, 300
    aTone = poscil:a(1, kPitch) + poscil:a(0.18, kPitch * 2) + poscil:a(0.06, kPitch * 3)
    emit p4, p7, linen:a(aTone + aBreath, p3 / 7, p3, p3 / 2.5)
endin

instr pad
    aStrings = vco2:a(1, p5 * 0.997) + vco2:a(1, p5 * 1.003, 0, 0.5, 0.3)
    emit p4, p7, linen:a(butterlp:a(aStrings, 750), p3 / 3, p3, p3 / 2.5)
endin

; A bubble: a quick glide that dies away.
instr pop
    emit p4, p7, poscil:a(expon:a(1, p3, 0.004), expseg:a(p5, p3 / 2, p6, p3 / 2, p6))
endin

instr zap
    kPitch expon p5, p3, p6
    emit p4, p7, foscili:a(expseg:k(0.1, p3 / 8, 1, p3 * 7 / 8, 0.01), kPitch, 1, 2, line:k(1.4, p3, 0.2))
endin

instr whoosh
    kCentre expon p5, p3, p6
    emit p4, p7, butterbp:a(noise:a(4, 0.5), kCentre, kCentre / 2) * linseg:a(0, p3 * 0.4, 1, p3 * 0.6, 0) ^ 2
endin

; Something brittle breaking.
instr crunch
    aGrains = noise:a(1, 0) * (0.15 + tone:a(dust:a(40, 260), 500))
    emit p4, p7, tanh:a(butterbp:a(aGrains, expon:k(p5, p3, p6), p5) * 3) * expon:a(1, p3, 0.01)
endin

instr thump
    aRumble butterlp noise:a(2, 0.6), expon:k(p5 * 9, p3, p6 * 3)
    emit p4, p7, (poscil:a(1, expseg:a(p5, p3 / 3, p6, p3, p6)) + aRumble) * expon:a(1, p3, 0.003)
endin

; The room that they all play in; p4 is how much of it is heard.
instr room
    aLeft, aRight reverbsc gaLeft, gaRight, 0.6 + p4 / 2, 6000
    outs gaLeft + aLeft * p4, gaRight + aRight * p4
    clear gaLeft, gaRight
endin
