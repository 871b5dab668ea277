// Idle pages cost nothing: over 10 s without input, no script runs and no
// style is recalculated in colas's and campos's pages, also with the text
// cursor blinking in a dialog, and one task a second in arboles's (its
// clock), also with its form open or paused at a step of step by step. One trace of the whole browser counts
// the script and the style work of each page's frame, all pages at once.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

const SEGUNDOS = 10;

// The pages, each left as it is after its steps. The last one opened is
// the one in front, whose animations run: campos's with its text cursor.
const PAGINAS = [
  {nombre: 'colas', programa: 'colas', pasos: []},
  {nombre: 'campos', programa: 'campos', pasos: []},
  {nombre: 'arboles', programa: 'arboles', pasos: []},
  {nombre: 'arboles, its client form open', programa: 'arboles',
   pasos: ['tecla Alt+KeyC', 'tecla KeyC', 'texto Ana']},
  {nombre: 'arboles, paused at a step of step by step', programa: 'arboles',
   pasos: ['tecla F9', 'tecla Alt+KeyC', 'tecla KeyC', 'texto Ana', 'tecla Tab', 'texto Sur',
           'tecla Enter']},
  {nombre: 'campos, Nuevo dato open', programa: 'campos', pasos: ['tecla F3', 'texto in']},
];

// The tasks of one frame that ran script: timers fired, animation frames,
// and script called from any other task (an event, a message).
function tareas(eventos, frame) {
  const cuenta = {timers: 0, frames: 0, llamadas: 0, estilos: 0};
  for (const e of eventos) {
    const d = e.args && (e.args.data || e.args.beginData);
    if (!d || d.frame !== frame) continue;
    if (e.name === 'UpdateLayoutTree') cuenta.estilos++;
    if (e.name === 'TimerFire') cuenta.timers++;
    if (e.name === 'FireAnimationFrame') cuenta.frames++;
    if (e.name === 'FunctionCall') cuenta.llamadas++;
  }
  return cuenta;
}

test(`idle pages over ${SEGUNDOS} s`, async () => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    const abiertas = [];
    for (const q of PAGINAS) {
      const p = await c.abre(b, url, q.programa);
      for (const s of q.pasos) await c.paso(p, s);
      // What the page leaves for an idle moment is done: the audio made,
      // the site's service worker registered and in charge.
      await p.evaluate(() => new Promise((r) => requestIdleCallback(r, {timeout: 2000})));
      await p.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const cdp = await p.target().createCDPSession();
      const {frameTree} = await cdp.send('Page.getFrameTree');
      await cdp.detach();
      abiertas.push({...q, p, frame: frameTree.frame.id});
    }
    const traza = await b.target().createCDPSession();
    const eventos = [];
    traza.on('Tracing.dataCollected', (d) => eventos.push(...d.value));
    const fin = new Promise((r) => traza.once('Tracing.tracingComplete', r));
    await traza.send('Tracing.start', {
      transferMode: 'ReportEvents',
      traceConfig: {includedCategories: ['devtools.timeline'], excludedCategories: ['*']},
    });
    await new Promise((r) => setTimeout(r, SEGUNDOS * 1000));
    await traza.send('Tracing.end');
    await fin;

    const vistos = {};
    for (const q of abiertas) vistos[q.nombre] = tareas(eventos, q.frame);
    for (const q of abiertas) {
      const v = vistos[q.nombre];
      const todo = JSON.stringify(vistos);
      assert.strictEqual(v.frames, 0, `${q.nombre}: no animation frame is asked for (${todo})`);
      if (q.programa === 'arboles') {
        assert.ok(v.timers >= SEGUNDOS - 1 && v.timers <= SEGUNDOS + 1,
                  `${q.nombre}: one wake-up a second (${todo})`);
        assert.ok(v.llamadas <= v.timers, `${q.nombre}: nothing runs but the clock (${todo})`);
        assert.ok(v.estilos <= v.timers, `${q.nombre}: no style work but the clock's (${todo})`);
      } else {
        assert.strictEqual(v.timers + v.llamadas, 0, `${q.nombre}: no script runs (${todo})`);
        assert.strictEqual(v.estilos, 0, `${q.nombre}: no style is recalculated (${todo})`);
      }
    }
    for (const q of abiertas) await q.p.close();
  } finally {
    await b.close();
    srv.close();
  }
});
