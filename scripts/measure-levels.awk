# The report of scripts/measure-levels. Reads the level sources, then autoplay's lines.

BEGIN {
    OPENING_LEVELS = 10; LEAST_OPENING_RATE = 0.9; LEAST_RATE = 0.15
    TWO_STAR_SHARE = 0.3; THREE_STAR_SHARE = 0.72  # of the wins, the shares that stay below each threshold
    EPISODE = 45; TREND_REACH = 7
    LEFT = 50; TOP = 40; STEP = 5; HEIGHT = 240
}

FILENAME ~ /\.level$/ {
    if ($1 == "moves") moves[substr(FILENAME, length(FILENAME) - 8, 3) + 0] = $2
    next
}

{
    level = field("level")
    if (!first) first = level
    last = level
    ++plays[level]
    if ($0 !~ /"result":"won"/) next
    spent = moves[level] - field("moves_left")
    insert(used, level, ++wins[level], spent)
    insert(scores, level, wins[level], field("score"))
    ++starred[field("stars")]
    ++allWins
    longWins += spent > moves[level] / 2
}

END {
    print "level  wins   moves  used: median  most   stars from these scores"
    for (level = first; level <= last; ++level) report(level)
    printf "%d of %d plays won; %d of the wins used more than half of the moves; 1, 2, 3 stars: %d, %d, %d\n",
        allWins, plays[first] * (last - first + 1), longWins, starred[1], starred[2], starred[3]
    if (plot) draw()
    exit failed
}

function field(name) {
    match($0, "\"" name "\":[0-9]+")
    return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3) + 0
}

# Keeps list[level, 1..count] sorted.
function insert(list, level, count, value) {
    for (; count > 1 && list[level, count - 1] > value; --count) list[level, count] = list[level, count - 1]
    list[level, count] = value
}

function quantile(list, level, share) { return list[level, 1 + int(share * (wins[level] - 1) + 0.5)] }
function thousands(score) { return int(score / 1000) * 1000 }
function rate(level) { return wins[level] / plays[level] }

function report(level,    tooHard) {
    tooHard = rate(level) < (level <= OPENING_LEVELS ? LEAST_OPENING_RATE : LEAST_RATE)
    failed = failed || tooHard
    printf "%5d  %2d/%-3d %5d  %12d  %4d   %d %d %d%s\n", level, wins[level], plays[level], moves[level],
        quantile(used, level, 0.5), quantile(used, level, 1), thousands(quantile(scores, level, 0) / 2),
        thousands(quantile(scores, level, TWO_STAR_SHARE)), thousands(quantile(scores, level, THREE_STAR_SHARE)),
        tooHard ? "  TOO HARD" : ""
}

function trend(level,    near, sum, count) {
    for (near = level - TREND_REACH; near <= level + TREND_REACH; ++near) {
        if (near >= first && near <= last) { sum += rate(near); ++count }
    }
    return sum / count
}

function x(level) { return LEFT + STEP * level }
function y(winRate) { return TOP + HEIGHT * winRate }

function label(atX, atY, anchor, text) {
    printf "<text x='%d' y='%d' text-anchor='%s'>%s</text>\n", atX, atY, anchor, text > plot
}

function line(path, colour, width) {
    printf "<path d='M%s' fill='none' stroke='%s' stroke-width='%s' stroke-linejoin='round'/>\n",
        path, colour, width > plot
}

function drawAxes(    share, level) {
    for (share = 0; share <= 1; share += 0.25) {
        line(x(0) " " y(share) "H" x(last), "#e6dcc8", 1)
        label(LEFT - 6, y(share) + 4, "end", share * 100 "%")
    }
    for (level = EPISODE; level <= last; level += EPISODE) {
        line(x(level) " " y(0) "V" y(1), "#e6dcc8", 1)
        label(x(level), y(1) + 18, "middle", "level " level)
    }
}

function draw(    level, each, mean) {
    printf "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' font-family='sans-serif' font-size='12'>\n",
        x(last) + 40, y(1) + 30 > plot
    print "<rect width='100%' height='100%' fill='#fffaf0'/>" > plot
    label(LEFT, TOP - 16, "start", "Plays won by the greedy policy, of " plays[first] \
        " a level (higher on the page is harder), and the mean of " 2 * TREND_REACH + 1 " levels")
    drawAxes()
    for (level = first; level <= last; ++level) {
        each = each sprintf(" %d,%d", x(level), y(rate(level)))
        mean = mean sprintf(" %d,%.1f", x(level), y(trend(level)))
    }
    line(each, "#e0608a", 1.2)
    line(mean, "#4a3470", 2.5)
    print "</svg>" > plot
}
