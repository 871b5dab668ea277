// A refusal sounds one tone of 1000 Hz for 100 ms through Web Audio.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

// Records every oscillator the page starts: its frequency, when it starts
// and stops (in the audio clock's seconds).
function escuchaTonos() {
  window.tonos = [];
  const start = OscillatorNode.prototype.start;
  const stop = OscillatorNode.prototype.stop;
  OscillatorNode.prototype.start = function(t) {
    this.tono = {hz: this.frequency.value, tipo: this.type, desde: t};
    window.tonos.push(this.tono);
    return start.call(this, t);
  };
  OscillatorNode.prototype.stop = function(t) {
    this.tono.hasta = t;
    return stop.call(this, t);
  };
}

test('a refusal plays one tone of 1000 Hz for 100 ms', async () => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    const p = await b.newPage();
    await p.evaluateOnNewDocument(escuchaTonos);
    await p.goto(url + 'colas.html');
    await c.enCalma(p);
    await c.paso(p, 'tecla Alt+Digit1');
    assert.deepStrictEqual(await p.evaluate(() => window.tonos), [], 'no tone before the refusal');
    // "Extraer" from the empty box 1 is refused.
    await c.paso(p, 'tecla KeyE');
    const tonos = await p.evaluate(() => window.tonos);
    assert.strictEqual(tonos.length, 1, JSON.stringify(tonos));
    assert.strictEqual(tonos[0].hz, 1000);
    assert.ok(Math.abs(tonos[0].hasta - tonos[0].desde - 0.1) < 1e-6, JSON.stringify(tonos[0]));
    await p.close();
  } finally {
    await b.close();
    srv.close();
  }
});
