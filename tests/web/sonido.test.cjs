// A refusal sounds one tone of 1000 Hz for 100 ms through Web Audio; a
// burst of refusals (keys queued at once, a long paste into a full field)
// sounds one tone a frame, not one each; the audio is made off the path of
// the key that first wakes it.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const c = require('./comun.cjs');

// Records every oscillator the page starts: its frequency, when it starts
// and stops (in the audio clock's seconds); and the event being handled
// when each audio context was made.
function escuchaTonos() {
  window.tonos = [];
  window.contextos = [];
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
  const Real = AudioContext;
  window.AudioContext = class extends Real {
    constructor(...a) {
      super(...a);
      window.contextos.push(window.event ? window.event.type : null);
    }
  };
}

async function abre(b, url, programa) {
  const p = await b.newPage();
  await p.evaluateOnNewDocument(escuchaTonos);
  await p.setViewport({width: 1600, height: 700});
  await p.goto(url + programa + '.html');
  await c.enCalma(p);
  return p;
}

// The tones so far, once the frames they wait for have passed.
async function tonos(p) {
  await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return p.evaluate(() => window.tonos);
}

test('the refusal\'s tone', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    await t.test('one tone of 1000 Hz for 100 ms, the audio made off the key\'s path', async () => {
      const p = await abre(b, url, 'colas');
      await c.paso(p, 'tecla Alt+Digit1');
      assert.deepStrictEqual(await tonos(p), [], 'no tone before the refusal');
      // "Extraer" from the empty box 1 is refused.
      await c.paso(p, 'tecla KeyE');
      await p.waitForFunction(() => window.tonos.length > 0);
      const t = await tonos(p);
      assert.strictEqual(t.length, 1, JSON.stringify(t));
      assert.strictEqual(t[0].hz, 1000);
      assert.ok(Math.abs(t[0].hasta - t[0].desde - 0.1) < 1e-6, JSON.stringify(t[0]));
      const contextos = await p.evaluate(() => window.contextos);
      assert.strictEqual(contextos.length, 1, 'one audio context');
      assert.ok(!['keydown', 'pointerdown'].includes(contextos[0]),
                `made off the key's handler (in ${contextos[0]})`);
      await p.close();
    });

    await t.test('thirty refusals queued at once sound once', async () => {
      const p = await abre(b, url, 'colas');
      await c.paso(p, 'tecla Escape');  // wakes the audio
      await p.waitForFunction(() => window.contextos.length > 0);
      await p.evaluate(() => {
        const tecla = (key, code, altKey) => document.getElementById('pantalla').dispatchEvent(
            new KeyboardEvent('keydown', {key, code, altKey, bubbles: true, cancelable: true}));
        for (let i = 0; i < 30; ++i) {
          tecla('1', 'Digit1', true);
          tecla('e', 'KeyE', false);
        }
      });
      await c.enCalma(p);
      assert.strictEqual((await tonos(p)).length, 1);
      await p.close();
    });

    await t.test('a long paste into a full field sounds once a piece', async () => {
      const p = await abre(b, url, 'arboles');
      for (const s of ['tecla Alt+KeyC', 'tecla KeyC']) await c.paso(p, s);
      await p.waitForFunction(() => window.contextos.length > 0);
      // 300 characters into a name of 40: 260 refusals, in two pieces.
      assert.ok(await c.pega(p, 'x'.repeat(300)));
      await c.enCalma(p);
      const n = (await tonos(p)).length;
      assert.ok(n >= 1 && n <= 2, `${n} tones`);
      await p.close();
    });
  } finally {
    await b.close();
    srv.close();
  }
});
