// The operator console: reads the server's JSON and shows it. Every value is put into the page
// as text (textContent or SVG text nodes), never as markup, since nicknames and e-mails come
// from players.
'use strict';

const LEAGUES = ['Bronze', 'Silver', 'Gold', 'Champion', 'Legend'];
const SVG = 'http://www.w3.org/2000/svg';

function $(id) { return document.getElementById(id); }

function el(tag, text, className) {
  const node = document.createElement(tag);
  if (text !== undefined && text !== null) node.textContent = String(text);
  if (className) node.className = className;
  return node;
}

function svg(tag, attributes, text) {
  const node = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes || {})) node.setAttribute(name, String(value));
  if (text !== undefined) node.textContent = String(text);
  return node;
}

function row(cells) {
  const tr = document.createElement('tr');
  for (const cell of cells) tr.appendChild(cell instanceof Node ? cell : el('td', cell));
  return tr;
}

function cell(text, className) { return el('td', text, className); }

function when(seconds) {
  if (seconds === null || seconds === undefined) return 'never';
  return new Date(seconds * 1000).toISOString().slice(0, 16).replace('T', ' ');
}

function day(seconds) { return new Date(seconds * 1000).toISOString().slice(0, 10); }

function minute(seconds) { return new Date(seconds * 1000).toISOString().slice(11, 16); }

function league(index) { return LEAGUES[index] !== undefined ? LEAGUES[index] : 'League ' + index; }

function showTrouble(message) {
  const box = $('trouble');
  box.textContent = message;
  box.hidden = !message;
}

async function getJson(path, params) {
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(params || {})) {
    if (value !== undefined && value !== null && value !== '') query.set(name, value);
  }
  const text = query.toString();
  const answer = await fetch(path + (text ? '?' + text : ''), { credentials: 'same-origin', cache: 'no-store' });
  if (answer.status === 401) {
    // The session ended: the page itself now asks for the token again.
    window.location.replace('/console');
    throw new Error('signed out');
  }
  if (!answer.ok) throw new Error('The server answered ' + answer.status + ' for ' + path + '.');
  showTrouble('');
  return answer.json();
}

function guarded(work) {
  return (...args) => work(...args).catch((error) => { if (error.message !== 'signed out') showTrouble(error.message); });
}

// Players

const players = { query: '', next: null };

function playerRow(player) {
  return row([
    cell(player.nickname),
    cell(player.email),
    cell(league(player.league)),
    cell(player.bestWave === null ? '—' : player.bestWave + (player.bestWaveTier ? ' (tier ' + player.bestWaveTier + ')' : ''), 'number'),
    cell(player.highestTier === null ? '—' : player.highestTier, 'number'),
    cell(player.powerLevel === null ? '—' : player.powerLevel, 'number'),
    cell(when(player.lastSync)),
    cell(when(player.createdAt)),
    cell(player.userId, 'mono'),
  ]);
}

const loadPlayers = guarded(async (more) => {
  const page = await getJson('/console/api/players', { q: players.query, after: more ? players.next : '' });
  const body = $('player-rows');
  if (!more) body.replaceChildren();
  for (const player of page.players) body.appendChild(playerRow(player));
  players.next = page.next;
  $('player-more').hidden = page.next === null;
  $('player-empty').hidden = body.children.length > 0;
});

// Tournaments

const tournaments = { league: 0, next: null, chosen: null };

function leagueTabs() {
  const bar = $('league-tabs');
  bar.replaceChildren();
  LEAGUES.forEach((name, index) => {
    const button = el('button', name, 'tab' + (index === tournaments.league ? ' current' : ''));
    button.type = 'button';
    button.addEventListener('click', () => { tournaments.league = index; leagueTabs(); loadTournaments(false); });
    bar.appendChild(button);
  });
}

function tournamentRow(tournament) {
  const tr = row([
    cell(tournament.tournamentId, 'mono'),
    cell(when(tournament.finishTime)),
    cell(tournament.members, 'number'),
    cell(tournament.settled ? 'settled' : (tournament.finishTime * 1000 > Date.now() ? 'running' : 'finished')),
  ]);
  tr.dataset.id = tournament.tournamentId;
  tr.addEventListener('click', () => openTournament(tournament.tournamentId));
  return tr;
}

const loadTournaments = guarded(async (more) => {
  const cursor = more && tournaments.next ? tournaments.next : {};
  const page = await getJson('/console/api/tournaments', { league: tournaments.league, ...cursor });
  const body = $('tournament-rows');
  if (!more) body.replaceChildren();
  for (const tournament of page.tournaments) body.appendChild(tournamentRow(tournament));
  tournaments.next = page.next;
  $('tournament-more').hidden = page.next === null;
  $('tournament-empty').hidden = body.children.length > 0;
});

function prize(standing) {
  if (standing.finalRank === null) return '—';
  const parts = [];
  if (standing.prizeGem) parts.push(standing.prizeGem + ' gems');
  if (standing.prizePotion) parts.push(standing.prizePotion + ' potions');
  const text = parts.length ? parts.join(', ') : 'none';
  return text + (standing.claimed ? ' (claimed)' : '');
}

const openTournament = guarded(async (id) => {
  const answer = await getJson('/console/api/tournament', { id });
  const t = answer.tournament;
  tournaments.chosen = id;
  for (const tr of $('tournament-rows').children) tr.classList.toggle('chosen', tr.dataset.id === id);
  $('tournament-pick').hidden = true;
  $('tournament-open').hidden = false;
  $('tournament-title').textContent = 'Tournament ' + t.tournamentId;
  $('tournament-facts').textContent = league(t.league) + ' league · ' + t.members + ' members · finishes ' +
    when(t.finishTime) + ' UTC · ' + (t.settled ? 'settled' : 'not settled');
  const body = $('standing-rows');
  body.replaceChildren();
  for (const s of answer.standings) {
    body.appendChild(row([cell(s.rank, 'number'), cell(s.nickname), cell(s.point, 'number'),
      cell(s.scoredAt === null ? 'no score' : when(s.scoredAt)), cell(prize(s)), cell(s.userId, 'mono')]));
  }
  $('standing-empty').hidden = answer.standings.length > 0;
  const refused = $('refused-rows');
  refused.replaceChildren();
  for (const r of answer.refused) {
    refused.appendChild(row([cell(r.nickname || r.userId), cell(r.point, 'number'),
      cell(r.powerLevel === null ? 'no profile' : r.powerLevel, 'number'), cell(r.mostPlausible, 'number'),
      cell(r.refusals, 'number'), cell(when(r.refusedAt))]));
  }
  $('refused-table').hidden = answer.refused.length === 0;
  $('refused-empty').hidden = answer.refused.length > 0;
});

// Charts

// Drawn at the container's own width, so text and dots keep their shape.
function chartFrame(container, height) {
  const width = Math.max(container.clientWidth - 12, 300);
  const frame = svg('svg', { viewBox: '0 0 ' + width + ' ' + height, width, height });
  container.replaceChildren(frame);
  return { frame, width };
}

function niceTop(value) {
  if (value <= 0) return 1;
  const power = Math.pow(10, Math.floor(Math.log10(value)));
  for (const step of [1, 2, 2.5, 5, 10]) if (step * power >= value) return step * power;
  return 10 * power;
}

function axes(frame, box, top, unit) {
  frame.appendChild(svg('line', { x1: box.left, y1: box.bottom, x2: box.right, y2: box.bottom, class: 'axis' }));
  for (const share of [0, 0.5, 1]) {
    const y = box.bottom - share * (box.bottom - box.top);
    frame.appendChild(svg('line', { x1: box.left, y1: y, x2: box.right, y2: y, class: 'axis' }));
    const value = top * share;
    frame.appendChild(svg('text', { x: box.left - 6, y: y + 4, 'text-anchor': 'end', class: 'label' },
      (Number.isInteger(value) ? value : value.toFixed(1)) + unit));
  }
}

function barChart(container, points) {
  const height = 200;
  const { frame, width } = chartFrame(container, height);
  const box = { left: 60, right: width - 10, top: 12, bottom: height - 24 };
  const top = niceTop(Math.max(0, ...points.map((p) => p.value)));
  axes(frame, box, top, '');
  const slot = (box.right - box.left) / Math.max(points.length, 1);
  points.forEach((point, i) => {
    const h = (point.value / top) * (box.bottom - box.top);
    const x = box.left + i * slot + slot * 0.15;
    frame.appendChild(svg('rect', { x, y: box.bottom - h, width: slot * 0.7, height: h, class: 'bar' }));
    frame.appendChild(svg('text', { x: x + slot * 0.35, y: box.bottom + 16, 'text-anchor': 'middle', class: 'label' }, point.label));
  });
}

function lineChart(container, labels, series, unit) {
  const height = 200;
  const { frame, width } = chartFrame(container, height);
  const box = { left: 60, right: width - 10, top: 12, bottom: height - 24 };
  const top = niceTop(Math.max(0, ...series.flatMap((s) => s.values)));
  axes(frame, box, top, unit);
  const step = labels.length > 1 ? (box.right - box.left) / (labels.length - 1) : 0;
  const x = (i) => (labels.length > 1 ? box.left + i * step : (box.left + box.right) / 2);
  const y = (v) => box.bottom - (v / top) * (box.bottom - box.top);
  for (const s of series) {
    if (s.values.length === 1) {
      frame.appendChild(svg('circle', { cx: x(0), cy: y(s.values[0]), r: 4, class: 'dot ' + s.className }));
    } else {
      frame.appendChild(svg('polyline', { points: s.values.map((v, i) => x(i) + ',' + y(v)).join(' '), class: 'line ' + s.className }));
    }
  }
  const every = Math.max(1, Math.ceil(labels.length / 12));
  labels.forEach((label, i) => {
    if (i % every !== 0 && i !== labels.length - 1) return;
    // The first and last labels sit inside the frame rather than centred past its edges.
    const anchor = labels.length > 1 && i === 0 ? 'start' : labels.length > 1 && i === labels.length - 1 ? 'end' : 'middle';
    frame.appendChild(svg('text', { x: x(i), y: box.bottom + 16, 'text-anchor': anchor, class: 'label' }, label));
  });
}

// Events

const loadEvents = guarded(async () => {
  const answer = await getJson('/console/api/events', { days: $('event-days').value });
  const body = $('event-rows');
  body.replaceChildren();
  for (const d of answer.days) {
    const names = d.names.map((n) => n.name + ' ' + n.count).join(' · ');
    body.appendChild(row([cell(day(d.day)), cell(d.total, 'number'), cell(names)]));
  }
  $('event-empty').hidden = answer.days.length > 0;
  const oldestFirst = answer.days.slice().reverse();
  barChart($('event-chart'), oldestFirst.map((d) => ({ label: day(d.day).slice(5), value: d.total })));
});

// Traffic

const loadTraffic = guarded(async () => {
  const answer = await getJson('/console/api/traffic');
  const samples = answer.minutes.concat([answer.current]);
  const labels = samples.map((s) => minute(s.start));
  // A rate, so the minute in progress compares with the whole ones.
  const perSecond = samples.map((s) => s.requests / Math.max(s.seconds, 1));
  lineChart($('rate-chart'), labels, [{ className: 'rate', values: perSecond }], '');
  lineChart($('latency-chart'), labels, [
    { className: 'p50', values: samples.map((s) => s.p50Millis) },
    { className: 'p99', values: samples.map((s) => s.p99Millis) },
  ], '');
  const body = $('traffic-rows');
  body.replaceChildren();
  samples.slice().reverse().forEach((s, i) => {
    const busiest = s.routes.slice(0, 3).map((r) => r.route + ' ' + r.requests).join(' · ');
    body.appendChild(row([cell(minute(s.start) + (i === 0 ? ' (so far)' : '')), cell(s.requests, 'number'),
      cell(s.errors, 'number'), cell(s.p50Millis.toFixed(2), 'number'), cell(s.p99Millis.toFixed(2), 'number'), cell(busiest)]));
  });
});

// Views

const VIEWS = {
  players: () => loadPlayers(false),
  tournaments: () => { leagueTabs(); loadTournaments(false); },
  events: () => loadEvents(),
  traffic: () => loadTraffic(),
};

function showView() {
  const name = VIEWS[window.location.hash.slice(1)] ? window.location.hash.slice(1) : 'players';
  for (const section of document.querySelectorAll('section.view')) section.hidden = section.id !== name;
  for (const link of document.querySelectorAll('nav a')) link.classList.toggle('current', link.dataset.view === name);
  VIEWS[name]();
}

document.addEventListener('DOMContentLoaded', () => {
  $('player-search').addEventListener('submit', (event) => {
    event.preventDefault();
    players.query = $('player-query').value.trim();
    loadPlayers(false);
  });
  $('player-more').addEventListener('click', () => loadPlayers(true));
  $('tournament-more').addEventListener('click', () => loadTournaments(true));
  $('event-days').addEventListener('change', () => loadEvents());
  window.addEventListener('hashchange', showView);
  showView();
});
